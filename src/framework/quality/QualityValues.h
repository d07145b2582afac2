#pragma once

#include "framework/quality/eQualityLevel.h"

namespace TQ_GameplayFramework {

enum class eQualityPreset { FireStick, Low, Med, MedHigh, High, Ultra };

/// How much work each part of the game may do on this device.
struct QualityValues {
    /// Sets all twelve levels.
    void SetAll(eQualityLevel level);

    /// Loads a preset, lowered by `qualityBias`. What a preset does not mention keeps its value.
    void SetPreset(eQualityPreset preset);

    int qualityBias = 0; ///< 0 or negative; only the presets above Med react to it

    eQualityLevel deviceQuality = eQualityLevel::Med;
    eQualityLevel shadowQuality = eQualityLevel::Low;
    eQualityLevel fogQuality = eQualityLevel::Low;
    eQualityLevel environmentShaderQuality = eQualityLevel::Low;
    eQualityLevel environmentGeometryQuality = eQualityLevel::Low;
    eQualityLevel pawnQuality = eQualityLevel::Low;
    eQualityLevel memoryQuality = eQualityLevel::Low;
    eQualityLevel particleQuality = eQualityLevel::Low;
    eQualityLevel effectsQuality = eQualityLevel::Low;
    eQualityLevel vegitationQuality = eQualityLevel::Med;
    eQualityLevel animatedPropQuality = eQualityLevel::Ultra;
    eQualityLevel levelDrawDistanceQuality = eQualityLevel::Med; ///< picks one of a track's five draw distances

    float drawDistance = 500.0f;   ///< metres
    float screenPercentage = 1.0f; ///< share of the screen's resolution that the scene is drawn at
    bool useLowResScene = false;
    bool uiAnimationActive = true;
    bool delayAchievementReporting = false; ///< report to the games service only between games
};

} // namespace TQ_GameplayFramework
