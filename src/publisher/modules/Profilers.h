/*
 * Declares the trace calls, which identify a trace by its name.
 */
#pragma once

#include <cstdint>

#include "publisher/PelluxSdk.h"

/// Performance traces. Every operation is direct.
class PelluxSdk::Profilers {
public:
    static void StartTrace(const std::string& traceName);
    static void StopTrace(const std::string& traceName);
    // Metrics and attributes are named within a trace, so both names are needed to reach one.
    static void IncrementTraceMetric(const std::string& traceName, const std::string& metricName,
                                     std::int64_t incrementBy);
    static void SetTraceAttribute(const std::string& traceName, const std::string& attributeName,
                                  const std::string& value);
    static std::optional<std::string> GetTraceAttribute(const std::string& traceName, const std::string& attributeName);
};
