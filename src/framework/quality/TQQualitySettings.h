#pragma once

#include "engine/core/Event.h"
#include "engine/core/Statics.h"
#include "framework/quality/QualityValues.h"

namespace TQ_GameplayFramework {

/// The quality of the running device, chosen by preset from its class. Most readers look once, when they are created;
/// those that can rebuild themselves listen to OnQualitySettingsApplied. QualityValues explains the fields.
class TQQualitySettings {
    static inline QualityValues s_values;

public:
    /// Makes sure that the adjuster exists, then loads the device's preset: the first time, or when asked to.
    /// ApplyQualitySettings comes next.
    static void LoadQualitySettings(bool applyIfNotInitial);
    static void ApplyQualitySettings();
    static void ApplyShaderKeywords();
    /// Takes back whatever the adjuster gave up.
    static void ResetQualityBias();

    /// From now on uses the preset of that level whatever the device or the frame rate, and applies it.
    static void FixPreset(eQualityLevel level);

    static void SetAll(eQualityLevel level) { s_values.SetAll(level); }
    static void SetPresetAndroid();
    static void SetPresetAndroidLow();
    static void SetPresetAndroidMed() { SetPreset(eQualityPreset::Med); }
    static void SetPresetAndroidMedHigh() { SetPreset(eQualityPreset::MedHigh); }
    static void SetPresetAndroidHigh() { SetPreset(eQualityPreset::High); }
    static void SetPresetAndroidUltra() { SetPreset(eQualityPreset::Ultra); }
    static void SetPresetFireStick() { SetPreset(eQualityPreset::FireStick); }

    static inline Event<> OnQualitySettingsApplied;
    static inline bool InitialLoadDone = false;

    static inline int& qualityBias = s_values.qualityBias;
    static inline eQualityLevel& deviceQuality = s_values.deviceQuality;
    static inline eQualityLevel& shadowQuality = s_values.shadowQuality;
    static inline eQualityLevel& fogQuality = s_values.fogQuality;
    static inline eQualityLevel& environmentShaderQuality = s_values.environmentShaderQuality;
    static inline eQualityLevel& environmentGeometryQuality = s_values.environmentGeometryQuality;
    static inline eQualityLevel& pawnQuality = s_values.pawnQuality;
    static inline eQualityLevel& memoryQuality = s_values.memoryQuality;
    static inline eQualityLevel& particleQuality = s_values.particleQuality;
    static inline eQualityLevel& effectsQuality = s_values.effectsQuality;
    static inline eQualityLevel& vegitationQuality = s_values.vegitationQuality;
    static inline eQualityLevel& animatedPropQuality = s_values.animatedPropQuality;
    static inline eQualityLevel& levelDrawDistanceQuality = s_values.levelDrawDistanceQuality;
    static inline float& drawDistance = s_values.drawDistance;
    static inline float& screenPercentage = s_values.screenPercentage;
    static inline bool& useLowResScene = s_values.useLowResScene;
    static inline bool& uiAnimationActive = s_values.uiAnimationActive;
    static inline bool& delayAchievementReporting = s_values.delayAchievementReporting;

private:
    static void SetPreset(eQualityPreset preset);

    static inline bool s_isPresetFixed = false;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(s_values, InitialLoadDone, s_isPresetFixed);
};

} // namespace TQ_GameplayFramework
