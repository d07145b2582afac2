/*
 * Reads remote values and steers their download through the library. Readiness and value lookups
 * run on the calling thread because they return an answer, while disabling, downloading and
 * applying are posted. A lookup straight after a posted call may therefore still see the old
 * state. In the editor posted calls do nothing and lookups give fixed answers.
 */
#include "publisher/modules/RemoteConfigs.h"

#include "publisher/modules/Binding.h"

using namespace Binding;

namespace {

auto _Initialize = PELLUX_BINDING(Pellux_RemoteConfigs_Initialize);
auto _IsReady = PELLUX_BINDING(Pellux_RemoteConfigs_IsReady);
auto _GetBooleanValue = PELLUX_BINDING(Pellux_RemoteConfigs_GetBooleanValue);
auto _GetLongValue = PELLUX_BINDING(Pellux_RemoteConfigs_GetLongValue);
auto _GetDoubleValue = PELLUX_BINDING(Pellux_RemoteConfigs_GetDoubleValue);
auto _GetStringValue = PELLUX_BINDING(Pellux_RemoteConfigs_GetStringValue);
auto _Disable = PELLUX_BINDING(Pellux_RemoteConfigs_Disable);
auto _DownloadAndCacheRemoteConfig = PELLUX_BINDING(Pellux_RemoteConfigs_DownloadAndCacheRemoteConfig);
auto _ApplyCachedRemoteConfig = PELLUX_BINDING(Pellux_RemoteConfigs_ApplyCachedRemoteConfig);
auto _DownloadAndApplyRemoteConfig = PELLUX_BINDING(Pellux_RemoteConfigs_DownloadAndApplyRemoteConfig);

} // namespace

void PelluxSdk::RemoteConfigs::Initialize() {
    Direct(_Initialize);
}

bool PelluxSdk::RemoteConfigs::IsReady() {
    return Direct(_IsReady);
}

bool PelluxSdk::RemoteConfigs::GetBooleanValue(const std::string& key) {
    return Direct(_GetBooleanValue, key);
}

// The editor gives 0, which cannot be told from a real value of 0; the boolean and double lookups
// likewise give false and 0.0.
std::int64_t PelluxSdk::RemoteConfigs::GetLongValue(const std::string& key) {
    return Direct(_GetLongValue, key);
}

double PelluxSdk::RemoteConfigs::GetDoubleValue(const std::string& key) {
    return Direct(_GetDoubleValue, key);
}

std::optional<std::string> PelluxSdk::RemoteConfigs::GetStringValue(const std::string& key) {
    // The editor answer is a visible placeholder and not an empty optional, so a caller's fallback
    // for a missing value does not run there.
    return TakeText(Direct(_GetStringValue, key), "NOT IMPLEMENTED");
}

// Posted, unlike Initialize, so do not count on the library being disabled on return.
void PelluxSdk::RemoteConfigs::Disable() {
    Post(_Disable);
}

void PelluxSdk::RemoteConfigs::DownloadAndCacheRemoteConfig() {
    Post(_DownloadAndCacheRemoteConfig);
}

void PelluxSdk::RemoteConfigs::ApplyCachedRemoteConfig() {
    Post(_ApplyCachedRemoteConfig);
}

void PelluxSdk::RemoteConfigs::DownloadAndApplyRemoteConfig() {
    Post(_DownloadAndApplyRemoteConfig);
}
