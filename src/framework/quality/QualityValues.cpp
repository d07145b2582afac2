/*
 * Fills a QualityValues from a preset in two steps. SetBase puts one level everywhere and derives
 * the draw distance and some switches from it; then single settings are overridden, either
 * outright or through Concede once the bias has fallen far enough. Fields that neither step writes
 * carry over from before, so the values can depend on which preset was loaded earlier.
 */
#include "framework/quality/QualityValues.h"

#include <initializer_list>

namespace TQ_GameplayFramework {
namespace {

using enum eQualityLevel;

constexpr float NEAR_DRAW_DISTANCE = 800.0f;
constexpr float FAR_DRAW_DISTANCE = 1000.0f;

/// One setting that a slow frame rate gives up.
struct Concession {
    // The concession holds at this bias and at every lower one.
    int fromBias;
    eQualityLevel QualityValues::*setting;
    eQualityLevel level;
};

void SetBase(QualityValues& values, eQualityLevel level) {
    values.SetAll(level);
    values.drawDistance = level >= High ? FAR_DRAW_DISTANCE : NEAR_DRAW_DISTANCE;
    // Ultra leaves useLowResScene as it was. The other levels write it: true for Min and Low,
    // false for Med and High.
    if (level != Ultra) {
        values.useLowResScene = level <= Low;
    }
    if (level <= Low) {
        values.uiAnimationActive = false;
    }
}

void Concede(QualityValues& values, std::initializer_list<Concession> concessions) {
    // A later entry overwrites an earlier one for the same setting, so the stronger concession has
    // to come last. For High at bias -2, particleQuality becomes Low and then Min.
    for (const Concession& concession : concessions) {
        if (values.qualityBias <= concession.fromBias) {
            values.*concession.setting = concession.level;
        }
    }
}

} // namespace

void QualityValues::SetAll(eQualityLevel level) {
    deviceQuality = shadowQuality = fogQuality = environmentShaderQuality = environmentGeometryQuality = level;
    pawnQuality = memoryQuality = particleQuality = effectsQuality = level;
    vegitationQuality = animatedPropQuality = levelDrawDistanceQuality = level;
}

void QualityValues::SetPreset(eQualityPreset preset) {
    switch (preset) {
    case eQualityPreset::FireStick:
        SetBase(*this, Min);
        // These must follow SetBase, which writes every level. The draw distance stays at the 800
        // that Min gave.
        shadowQuality = fogQuality = particleQuality = levelDrawDistanceQuality = Med;
        break;
    case eQualityPreset::Low:
        SetBase(*this, Low);
        delayAchievementReporting = true;
        break;
    case eQualityPreset::Med:
        SetBase(*this, Med);
        shadowQuality = particleQuality = Min;
        break;
    case eQualityPreset::MedHigh:
        SetBase(*this, Med);
        Concede(*this, {{-1, &QualityValues::particleQuality, Low},
                        {-1, &QualityValues::shadowQuality, Low},
                        {-2, &QualityValues::particleQuality, Min}});
        break;
    case eQualityPreset::High:
        SetBase(*this, High);
        Concede(*this, {{-1, &QualityValues::environmentShaderQuality, Med},
                        {-1, &QualityValues::particleQuality, Low},
                        {-2, &QualityValues::particleQuality, Min}});
        break;
    case eQualityPreset::Ultra:
        SetBase(*this, Ultra);
        // At bias -4 vegetation, environment shaders and shadows are Med and particles Low. At -5
        // particles drop to Min, and a still lower bias changes nothing more.
        Concede(*this, {{-1, &QualityValues::vegitationQuality, Med},
                        {-2, &QualityValues::environmentShaderQuality, Med},
                        {-3, &QualityValues::shadowQuality, Med},
                        {-4, &QualityValues::particleQuality, Low},
                        {-5, &QualityValues::particleQuality, Min}});
        break;
    }
}

} // namespace TQ_GameplayFramework
