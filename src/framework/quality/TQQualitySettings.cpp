/*
 * Keeps one shared set of values and loads the device's preset into it. Loading and announcing are
 * separate: listeners hear of new values only through ApplyQualitySettings, so it has to follow a
 * load. Loading also creates the adjuster, which calls back into this class when it lowers the
 * bias.
 */
#include "framework/quality/TQQualitySettings.h"

#include "framework/quality/DevicePresets.h"
#include "framework/quality/TQDynamicQualityAdjuster.h"
#include "platform/device/DEVICE.h"

namespace TQ_GameplayFramework {

void TQQualitySettings::LoadQualitySettings(bool applyIfNotInitial) {
    TQDynamicQualityAdjuster::CreateInstance();
    // A fixed preset wins even over a forced load, so later changes of the bias no longer reach
    // the levels.
    if (s_isPresetFixed || (InitialLoadDone && !applyIfNotInitial))
        return;
    DEVICE::ProfileDevice();
    SetPresetAndroid();
    Log::Info("LoadQualitySettings --->>> Loaded!{}", EnumToString(DEVICE::DEVICE_CLASS));
    InitialLoadDone = true;
}

void TQQualitySettings::ApplyQualitySettings() {
    ApplyShaderKeywords();
    OnQualitySettingsApplied.Raise();
}

void TQQualitySettings::ApplyShaderKeywords() {
    ApplyQualityKeywords(s_values);
}

void TQQualitySettings::ResetQualityBias() {
    if (TQDynamicQualityAdjuster* adjuster = TQDynamicQualityAdjuster::Instance())
        adjuster->ClearSamples();
    qualityBias = 0;
    LoadQualitySettings(true);
    ApplyQualitySettings();
}

void TQQualitySettings::FixPreset(eQualityLevel level) {
    using enum eQualityPreset;
    // Indexed by eQualityLevel, so it must keep that enum's order: Med is 2 and gives MedHigh.
    constexpr eQualityPreset kPresetOfLevel[] = {FireStick, Low, MedHigh, High, Ultra};
    s_isPresetFixed = true;
    // Clears the bias and whatever earlier presets left behind. Assigning in place keeps the
    // public references bound to the same fields.
    s_values = QualityValues();
    SetPreset(kPresetOfLevel[static_cast<int>(level)]);
    ApplyQualitySettings();
}

void TQQualitySettings::SetPresetAndroid() {
    SetPreset(PresetForDevice());
}

void TQQualitySettings::SetPresetAndroidLow() {
    SetPreset(PresetForSlowDevice());
}

void TQQualitySettings::SetPreset(eQualityPreset preset) {
    s_values.SetPreset(preset);
    ApplyRenderSettings(preset);
}

} // namespace TQ_GameplayFramework
