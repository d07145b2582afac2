/*
 * Forwards named performance traces to the library on the calling thread. No handle is returned,
 * so the trace name is the only link between starting, changing and stopping a trace, and must be
 * spelled the same each time. In the editor nothing is measured.
 */
#include "publisher/modules/Profilers.h"

#include "publisher/modules/Binding.h"

using namespace Binding;

namespace {

auto _StartTrace = PELLUX_BINDING(Pellux_Profilers_StartTrace);
auto _StopTrace = PELLUX_BINDING(Pellux_Profilers_StopTrace);
auto _IncrementTraceMetric = PELLUX_BINDING(Pellux_Profilers_IncrementTraceMetric);
auto _SetTraceAttribute = PELLUX_BINDING(Pellux_Profilers_SetTraceAttribute);
auto _GetTraceAttribute = PELLUX_BINDING(Pellux_Profilers_GetTraceAttribute);

} // namespace

void PelluxSdk::Profilers::StartTrace(const std::string& traceName) {
    Direct(_StartTrace, traceName);
}

void PelluxSdk::Profilers::StopTrace(const std::string& traceName) {
    Direct(_StopTrace, traceName);
}

void PelluxSdk::Profilers::IncrementTraceMetric(const std::string& traceName, const std::string& metricName,
                                                std::int64_t incrementBy) {
    // The 64-bit amount is passed by value, with no check of its sign or size here.
    Direct(_IncrementTraceMetric, traceName, metricName, incrementBy);
}

void PelluxSdk::Profilers::SetTraceAttribute(const std::string& traceName, const std::string& attributeName,
                                             const std::string& value) {
    Direct(_SetTraceAttribute, traceName, attributeName, value);
}

std::optional<std::string> PelluxSdk::Profilers::GetTraceAttribute(const std::string& traceName,
                                                                   const std::string& attributeName) {
    // The returned text belongs to the caller; TakeText copies it, frees it, and turns a null into
    // an empty optional.
    return TakeText(Direct(_GetTraceAttribute, traceName, attributeName));
}
