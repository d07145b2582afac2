/*
 * Sets the device's preset in the shared values and the renderer; ApplyQualitySettings must follow
 * to set the keywords and raise the event.
 */
#include "framework2/quality/TQQualitySettings.h"

#include "framework/quality/DevicePresets.h"
#include "framework2/quality/TQDynamicQualityAdjuster.h"
#include "platform/device/DEVICE.h"

namespace TQGameplay {

void TQQualitySettings::LoadQualitySettings(bool applyIfNotInitial) {
    TQDynamicQualityAdjuster::CreateInstance();
    // The first call loads even with false; later calls load only with true.
    if (std::exchange(InitialLoadDone, true) && !applyIfNotInitial)
        return;
    // Profiling comes first because the preset follows from the device's class.
    DEVICE::ProfileDevice();
    SetPreset(Shared::PresetForDevice());
    Log::Info("LoadQualitySettings --->>> Loaded!{}", EnumToString(DEVICE::DEVICE_CLASS));
}

void TQQualitySettings::ApplyQualitySettings() {
    Shared::ApplyQualityKeywords(Values);
    OnQualitySettingsApplied.Raise();
}

void TQQualitySettings::ResetQualityBias() {
    // Slow frames from before the reset must not count towards lowering the bias again.
    if (TQDynamicQualityAdjuster* adjuster = TQDynamicQualityAdjuster::Instance())
        adjuster->ClearSamples();
    Values.qualityBias = 0;
    LoadQualitySettings(true);
    ApplyQualitySettings();
}

void TQQualitySettings::SetPreset(eQualityPreset preset) {
    Values.SetPreset(preset);
    Shared::ApplyRenderSettings(preset);
}

} // namespace TQGameplay
