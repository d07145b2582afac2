/*
 * Writes a line to standard error if its level is high enough, then hands it to the subscribers
 * when on the main thread. The console level limits neither the subscribers nor the error count.
 * What Guard catches comes through CurrentException, which logs it before raising
 * UncaughtExceptions. One flag covers both events, so a line logged by a subscriber can reach the
 * console but no subscriber.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <thread>

#include "engine/core/UncaughtExceptions.h"

namespace {

// Taken while statics are initialised, which must therefore happen on the main thread.
const std::thread::id s_mainThread = std::this_thread::get_id();
std::atomic<LogLevel> s_consoleLevel = LogLevel::Info;
std::atomic<int> s_errorCount = 0;
bool s_notifying = false; ///< keeps a subscriber that logs from hearing itself for ever

/// Never destroyed, since static destructors may still log.
Event<LogLevel, std::string_view>& Written() {
    static auto* event = new Event<LogLevel, std::string_view>;
    return *event;
}

/// The length of the formatting tag that `text` begins with, or 0.
std::size_t TagLength(std::string_view text) {
    // A colour tag varies in length, so its end is searched for; with no '>' at all, npos + 1
    // wraps to 0, which means no tag.
    for (std::string_view tag : {"<color=", "</color>", "<b>", "</b>", "<i>", "</i>"}) {
        if (text.starts_with(tag))
            return text.find('>') + 1;
    }
    return 0;
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (level == LogLevel::Error)
        ++s_errorCount;
    if (level >= s_consoleLevel) {
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        // Built whole and written in one call, so that lines from other threads do not cut into
        // it.
        const std::string line = prefix + StripTags(text) + '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (std::this_thread::get_id() == s_mainThread && !s_notifying) {
        s_notifying = true;
        Written().Raise(level, text);
        s_notifying = false;
    }
}

void Log::Subscribe(const Object* owner, std::function<void(LogLevel, std::string_view)> subscriber) {
    Written().Subscribe(owner, std::move(subscriber));
}

void Log::Unsubscribe(const Object* owner) {
    Written().Unsubscribe(owner);
}

void Log::SetConsoleLevel(LogLevel level) {
    s_consoleLevel = level;
}

int Log::ErrorCount() {
    return s_errorCount;
}

std::string Log::StripTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const std::size_t tag = text.front() == '<' ? TagLength(text) : 0;
        if (tag == 0)
            plain += text.front();
        text.remove_prefix(tag == 0 ? 1 : tag);
    }
    return plain;
}

void Log::CurrentException(std::string_view prefix) {
    try {
        // Needs an exception that is being handled; without one, this terminates the program.
        throw;
    } catch (const std::exception& error) {
        Write(LogLevel::Error, fmt::format("{}{}", prefix, error.what()));
        if (std::this_thread::get_id() == s_mainThread && !s_notifying) {
            s_notifying = true;
            UncaughtExceptions().Raise("a callback", error);
            s_notifying = false;
        }
    } catch (...) {
        // The event carries a std::exception, so anything else is only logged.
        Write(LogLevel::Error, fmt::format("{}an unknown exception was thrown", prefix));
    }
}

Event<std::string_view, const std::exception&>& UncaughtExceptions() {
    static auto* event = new Event<std::string_view, const std::exception&>;
    return *event;
}
