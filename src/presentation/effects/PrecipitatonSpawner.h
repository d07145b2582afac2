#pragma once

#include "engine/scene/Component.h"
#include "framework/quality/eQualityLevel.h"
#include "gamedata/Namespace.h"
#include "presentation/effects/Precipitator.h"

namespace TQ_SnowboardGame {

/// On a camera: gives it the level's snowfall, if the level has one and the particle quality is above Low.
class PrecipitatonSpawner : public Component {
public:
    static void Describe(TypeBuilder<PrecipitatonSpawner>& type);

    /// Thins the snowfall to a half at Low and a quarter at Min.
    static void ApplyQualityBias(ParticleSystem* system, eQualityLevel quality, float initEmissionRate,
                                 int initMaxParticles);

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void QualityChanged();
    ParticleSystem* FirstSystem() const;

    Handle<Precipitator> precipitator;
    float initPrecipitatorEmissionRate = 0.0f;
    int initPrecipitatorMaxParticles = 0;
};

} // namespace TQ_SnowboardGame
