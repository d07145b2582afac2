/*
 * Passes the notification controls to the library on the calling thread. In the editor nothing is
 * called, so Initialize and IsReady report false there, and code that waits for readiness must
 * allow for that.
 */
#include "publisher/modules/Notifications.h"

#include "publisher/modules/Binding.h"

using namespace Binding;

namespace {

auto _Initialize = PELLUX_BINDING(Pellux_Notifications_Initialize);
auto _IsReady = PELLUX_BINDING(Pellux_Notifications_IsReady);
auto _Disable = PELLUX_BINDING(Pellux_Notifications_Disable);
auto _SetTag = PELLUX_BINDING(Pellux_Notifications_SetTag);

} // namespace

bool PelluxSdk::Notifications::Initialize() {
    return Direct(_Initialize);
}

bool PelluxSdk::Notifications::IsReady() {
    return Direct(_IsReady);
}

void PelluxSdk::Notifications::Disable() {
    Direct(_Disable);
}

void PelluxSdk::Notifications::SetTag(const std::string& tag) {
    Direct(_SetTag, tag);
}
