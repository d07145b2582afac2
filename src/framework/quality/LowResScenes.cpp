/*
 * Maps a scene name in either form to the plain one or to the one for this device.
 */
#include "framework/quality/LowResScenes.h"

#include "framework/quality/TQQualitySettings.h"

namespace TQ_GameplayFramework {
namespace {

constexpr std::string_view kLowResSuffix = "_LOWRES";

} // namespace

std::string_view WithoutLowResSuffix(std::string_view scene) {
    if (scene.ends_with(kLowResSuffix))
        scene.remove_suffix(kLowResSuffix.size());
    return scene;
}

std::string SceneForThisDevice(std::string_view scene) {
    // Stripped first, so that "A_LOWRES" does not become "A_LOWRES_LOWRES".
    std::string name(WithoutLowResSuffix(scene));
    if (TQQualitySettings::useLowResScene)
        name += kLowResSuffix;
    return name;
}

} // namespace TQ_GameplayFramework
