/*
 * Keeps the inherited particle handling and replaces just the source of its effects quality.
 */
#pragma once

#include "framework/level/TQParticleSystemHandler.h"
#include "framework2/quality/TQQualitySettings.h"

namespace TQGameplay::AnimationComponent {

/// The first framework's handler, going by this one's quality settings.
class TQParticleSystemHandler : public Shared::AnimationComponent::TQParticleSystemHandler {
public:
    static void Describe(TypeBuilder<TQParticleSystemHandler>& type) {
        type.Name("TQGameplay.AnimationComponent.TQParticleSystemHandler")
            .Base<Shared::AnimationComponent::TQParticleSystemHandler>();
    }

protected:
    // The setting is read anew on each call, so a change made during play shows the next time the
    // quality is asked for.
    eQualityLevel EffectsQuality() const override { return TQQualitySettings::Values.effectsQuality; }
};

} // namespace TQGameplay::AnimationComponent
