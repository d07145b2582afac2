/*
 * Switches objects off as they are created, when the current platform is in the component's list.
 * Both components share one template and differ only in the value they compare: one asks the host
 * device what it is, the other asks TQApplication. The check is made once, in OnCreate, and
 * nothing here switches an object back on.
 */
#include "framework/components/PlatformSwitches.h"

#include "host/device/HostDevice.h"

namespace TQPlugin::TQUtilities {

namespace {

RuntimePlatform CurrentRuntimePlatform() {
    // Android is tested first, so it wins over Editor if the host reports both.
    if (HostDevice::IsAndroid())
        return RuntimePlatform::Android;
    return HostDevice::IsEditor() ? RuntimePlatform::Editor : RuntimePlatform::Other;
}

template <class Platform>
void DisableIfListed(SceneObject& object, const std::vector<Platform>& listed, Platform current) {
    // An empty list matches nothing, which leaves the object as it was.
    if (std::ranges::find(listed, current) == listed.end())
        return;
    Log::Info("Disabling game object for platform:{}", EnumToString(current));
    object.SetActive(false);
}

} // namespace

void TQDisableOnPlatform::Describe(TypeBuilder<TQDisableOnPlatform>& type) {
    type.Name("TQPlugin.TQUtilities.TQDisableOnPlatform").Base<Component>();
    type.Field("disabledPlatforms", &TQDisableOnPlatform::m_disabledPlatforms);
}

void TQDisableOnPlatform::OnCreate() {
    DisableIfListed(GetObject(), m_disabledPlatforms, CurrentRuntimePlatform());
}

void TQDisableOnTQPlatform::Describe(TypeBuilder<TQDisableOnTQPlatform>& type) {
    type.Name("TQPlugin.TQUtilities.TQDisableOnTQPlatform").Base<Component>();
    type.Field("disabledPlatforms", &TQDisableOnTQPlatform::m_disabledPlatforms);
}

void TQDisableOnTQPlatform::OnCreate() {
    DisableIfListed(GetObject(), m_disabledPlatforms, TQApplication::Platform());
}

} // namespace TQPlugin::TQUtilities
