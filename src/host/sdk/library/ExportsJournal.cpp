/*
 * Forwards analytics and trace calls to the journal, with null texts read as empty ones.
 */
#include "host/sdk/library/Exports.h"

using namespace PelluxCore;

// User ids, properties and events sent before this call are dropped, not queued; traces do not
// depend on it.
void Pellux_Analytics_Initialize() {
    TheSdk().journal.StartAnalytics();
}

void Pellux_Analytics_SetUserId(const char* userId) {
    TheSdk().journal.SetUserId(ReadText(userId));
}

void Pellux_Analytics_SetUserProperty(const char* name, const char* value) {
    TheSdk().journal.SetUserProperty(ReadText(name), ReadText(value));
}

void Pellux_Analytics_LogEvent(const char* event, const char* parametersJson) {
    TheSdk().journal.LogEvent(ReadText(event), ReadText(parametersJson));
}

// The name identifies the trace in all the calls below, so two traces running at once need
// different names.
void Pellux_Profilers_StartTrace(const char* trace) {
    TheSdk().journal.StartTrace(ReadText(trace));
}

void Pellux_Profilers_StopTrace(const char* trace) {
    TheSdk().journal.StopTrace(ReadText(trace));
}

void Pellux_Profilers_IncrementTraceMetric(const char* trace, const char* metric, int64_t incrementBy) {
    TheSdk().journal.IncrementMetric(ReadText(trace), ReadText(metric), incrementBy);
}

void Pellux_Profilers_SetTraceAttribute(const char* trace, const char* attribute, const char* value) {
    TheSdk().journal.SetAttribute(ReadText(trace), ReadText(attribute), ReadText(value));
}

// Null when the trace is not running or lacks the attribute, so read it before StopTrace().
char* Pellux_Profilers_GetTraceAttribute(const char* trace, const char* attribute) {
    return ReturnText(TheSdk().journal.GetAttribute(ReadText(trace), ReadText(attribute)));
}
