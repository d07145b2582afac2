#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

enum class LogLevel { Info, Warning, Error };

class Object;

/// Lines go to standard error without their colour tags, and to the subscribers as they are. Any thread may log.
namespace Log {

void Write(LogLevel level, std::string_view text);

/// A text that is not a literal goes in as an argument: `Log::Error("{}", text)`.
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Subscribers hear the lines logged on the main thread, for as long as `owner` lives.
void Subscribe(const Object* owner, std::function<void(LogLevel, std::string_view)> subscriber);
void Unsubscribe(const Object* owner);

/// Lines below this level are kept off standard error.
void SetConsoleLevel(LogLevel level);
int ErrorCount();

/// Removes <color=...>, <b>, <i> and their closing tags.
std::string StripTags(std::string_view text);

/// Logs the exception that is being handled, after `prefix`.
void CurrentException(std::string_view prefix = {});

/// Runs a callback; what it throws is logged, after `prefix`, and goes no further.
template <class Callback>
void Guard(Callback&& callback, std::string_view prefix = {}) {
    try {
        callback();
    } catch (...) {
        CurrentException(prefix);
    }
}

} // namespace Log
