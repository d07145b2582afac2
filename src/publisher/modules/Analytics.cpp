/*
 * Forwards analytics calls to the native library on the calling thread. Strings go over as
 * borrowed C pointers that live until the call returns. In the editor Direct skips the library, so
 * nothing is recorded.
 */
#include "publisher/modules/Analytics.h"

#include "publisher/modules/Binding.h"

using namespace Binding;

namespace {

auto _Initialize = PELLUX_BINDING(Pellux_Analytics_Initialize);
auto _SetUserId = PELLUX_BINDING(Pellux_Analytics_SetUserId);
auto _SetUserProperty = PELLUX_BINDING(Pellux_Analytics_SetUserProperty);
auto _LogEvent = PELLUX_BINDING(Pellux_Analytics_LogEvent);

} // namespace

void PelluxSdk::Analytics::Initialize() {
    Direct(_Initialize);
}

void PelluxSdk::Analytics::SetUserId(const std::string& userId) {
    Direct(_SetUserId, userId);
}

void PelluxSdk::Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    Direct(_SetUserProperty, name, value);
}

// Absent parameters reach the library as a null pointer, not as an empty object.
void PelluxSdk::Analytics::LogEvent(const std::string& event, const std::optional<std::string>& parameters) {
    Direct(_LogEvent, event, parameters);
}
