/*
 * Turns a device class into a quality preset, and a preset into renderer settings. PresetForDevice
 * picks the preset, ApplyRenderSettings writes it to the current renderer and the screen, and
 * ApplyQualityKeywords separately switches the global shader keywords from the quality values.
 */
#include "framework/quality/DevicePresets.h"

#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/assets/ShaderValues.h"
#include "platform/device/DEVICE.h"
#include "platform/device/TQEtcetera.h"

namespace TQ_GameplayFramework {
namespace {

// Goes through every level of the enum, not just the selected one, so that the keyword of an
// earlier choice is switched off. With Med selected, PAWNQUALITY_MED goes on and the other
// PAWNQUALITY_ keywords go off.
void SelectKeyword(const std::string& prefix, eQualityLevel selected) {
    for (const EnumName& level : DescribeEnum(selected))
        ShaderValues::Global().SetKeyword(prefix + ToUpper(level.name), level.value == static_cast<int>(selected));
}

float DetailDistanceScale(eQualityPreset preset) {
    switch (preset) {
    case eQualityPreset::FireStick: return 0.22f;
    case eQualityPreset::Low: return 0.4f;
    case eQualityPreset::Med:
    case eQualityPreset::MedHigh: return 0.65f;
    case eQualityPreset::High: return 0.9f;
    // Ultra ends here, as would a preset added without a case of its own.
    default: return 1.8f;
    }
}

} // namespace

eQualityPreset PresetForDevice() {
    using enum eDeviceClass;
    switch (DEVICE::DEVICE_CLASS) {
    case AndroidSlowDevice:
    case AndroidSlowLargeDevice: return PresetForSlowDevice();
    case AndroidMediumDevice:
    case AndroidMediumLargeDevice: return eQualityPreset::Med;
    case AndroidMediumHighDevice:
    case AndroidMediumHighLargeDevice: return eQualityPreset::MedHigh;
    case AndroidFastDevice:
    case AndroidFastLargeDevice: return eQualityPreset::High;
    default: return eQualityPreset::Ultra;
    }
}

// Does not look at the device class itself. PresetForDevice calls it only for the two slow
// classes, so a stick profiled into another class gets that class's preset.
eQualityPreset PresetForSlowDevice() {
    return TQEtcetera::IsAmazonFireTVLite() ? eQualityPreset::FireStick : eQualityPreset::Low;
}

void ApplyRenderSettings(eQualityPreset preset) {
    using enum eQualityPreset;
    RenderQuality& render = RenderQuality::Current();
    // Low and Ultra leave the sample count as it stands.
    if (preset != Low && preset != Ultra)
        render.antiAliasingSamples = 0;
    // The remaining presets keep the skin weights that the renderer already has.
    if (preset == FireStick || preset == Med || preset == MedHigh)
        render.skinWeights = 2;
    render.detailDistanceScale = DetailDistanceScale(preset);
    // The stick saves on resolution and, at 0.22 against 0.4 for Low, on detail distance.
    render.renderScale = preset == FireStick ? 0.67f : 1.0f;
    render.smoothEdges = preset != FireStick && preset != Low;
    render.anisotropicFiltering = true;
    // One level is dropped for Low, Med and MedHigh; the stick keeps full textures because it has
    // the memory for them.
    render.droppedMipLevels = preset == Low || preset == Med || preset == MedHigh ? 1 : 0;
    Screen::targetFrameRate = preset == Ultra ? 60 : 30;
}

void ApplyQualityKeywords(const QualityValues& values) {
    SelectKeyword("ENVIRONMENTQUALITY_", values.environmentShaderQuality);
    SelectKeyword("PAWNQUALITY_", values.pawnQuality);
}

} // namespace TQ_GameplayFramework
