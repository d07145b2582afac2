/*
 * Writes analytics records and finished traces to a local file, one JSON object per line.
 * Analytics calls are written at once, but only after analytics has started. Traces are gathered
 * in memory under their names and written when stopped, whether or not analytics has started.
 */
#include "host/sdk/library/Journal.h"

#include <nlohmann/json.hpp>

#include <ctime>

namespace PelluxCore {
namespace {

using nlohmann::json;

constexpr const char* FILE_NAME = "journal.jsonl";
// When a line would reach this cap, Storage renames the file to "journal.jsonl.old", replacing the
// former one, so about 512 KiB are kept in all.
constexpr std::size_t MAX_FILE_BYTES = 256 * 1024;

// Adds the wall-clock time to the record. Dumping without indentation keeps it on one line, and
// the replace handler is needed because callers may pass invalid UTF-8, on which dump() would
// otherwise throw.
void Append(const Storage& storage, json record) {
    record["time"] = std::time(nullptr);
    storage.AppendLine(FILE_NAME, record.dump(-1, ' ', false, json::error_handler_t::replace), MAX_FILE_BYTES);
}

} // namespace

void Journal::SetUserId(const std::string& userId) {
    if (m_isAnalyticsStarted) {
        Append(m_storage, {{"user", userId}});
    }
}

void Journal::SetUserProperty(const std::string& name, const std::string& value) {
    if (m_isAnalyticsStarted) {
        Append(m_storage, {{"property", name}, {"value", value}});
    }
}

// Parameters that cannot be parsed do not lose the event: "{oops" is kept as text under
// "malformed". Empty ones add no such field.
void Journal::LogEvent(const std::string& event, const std::string& parametersJson) {
    if (!m_isAnalyticsStarted) {
        return;
    }
    json record{{"event", event}};
    if (const std::optional<TextMap> parameters = ParseValues(parametersJson)) {
        record["parameters"] = *parameters;
    } else if (!parametersJson.empty()) {
        record["malformed"] = parametersJson;
    }
    Append(m_storage, std::move(record));
}

// Starting a trace that is already running discards its metrics and attributes and restarts its
// clock.
void Journal::StartTrace(const std::string& name) {
    m_traces[name] = Trace();
}

// Taking the trace out of the map ends it, so a second stop writes nothing. The duration comes
// from the steady clock, which changes to the system time do not affect.
void Journal::StopTrace(const std::string& name) {
    const auto stopped = m_traces.extract(name);
    if (!stopped) {
        return;
    }
    const Trace& trace = stopped.mapped();
    const std::chrono::duration<double> duration = std::chrono::steady_clock::now() - trace.start;
    Append(
        m_storage,
        {{"trace", name}, {"seconds", duration.count()}, {"metrics", trace.metrics}, {"attributes", trace.attributes}});
}

// A new metric starts at 0, so adding 2 and then 3 gives 5.
void Journal::IncrementMetric(const std::string& trace, const std::string& metric, std::int64_t amount) {
    if (const auto running = m_traces.find(trace); running != m_traces.end()) {
        running->second.metrics[metric] += amount;
    }
}

void Journal::SetAttribute(const std::string& trace, const std::string& attribute, const std::string& value) {
    if (const auto running = m_traces.find(trace); running != m_traces.end()) {
        running->second.attributes[attribute] = value;
    }
}

std::optional<std::string> Journal::GetAttribute(const std::string& trace, const std::string& attribute) const {
    const auto running = m_traces.find(trace);
    if (running == m_traces.end() || !running->second.attributes.contains(attribute)) {
        return std::nullopt;
    }
    return running->second.attributes.at(attribute);
}

} // namespace PelluxCore
