#pragma once

#include "host/sdk/library/Config.h"
#include "host/sdk/library/Storage.h"

#include <chrono>
#include <cstdint>

namespace PelluxCore {

/// Analytics and performance traces, as JSON lines in a size-capped local file. They go nowhere else.
class Journal {
public:
    explicit Journal(const Storage& storage) : m_storage(storage) {}

    /// Analytics records are dropped until this is called.
    void StartAnalytics() { m_isAnalyticsStarted = true; }
    void SetUserId(const std::string& userId);
    void SetUserProperty(const std::string& name, const std::string& value);
    void LogEvent(const std::string& event, const std::string& parametersJson);

    /// A trace is written when it stops. Metrics and attributes of one that is not running are dropped.
    void StartTrace(const std::string& name);
    void StopTrace(const std::string& name);
    void IncrementMetric(const std::string& trace, const std::string& metric, std::int64_t amount);
    void SetAttribute(const std::string& trace, const std::string& attribute, const std::string& value);
    std::optional<std::string> GetAttribute(const std::string& trace, const std::string& attribute) const;

private:
    struct Trace {
        std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
        std::map<std::string, std::int64_t> metrics;
        TextMap attributes;
    };

    const Storage& m_storage;
    bool m_isAnalyticsStarted = false;
    std::map<std::string, Trace> m_traces;
};

} // namespace PelluxCore
