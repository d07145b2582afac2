/*
 * Creates the level's snowfall for a camera and scales it when the quality settings change.
 * OnActivate clones the prefab, attaches it to the camera through Precipitator and records the
 * original amounts of its first particle system. QualityChanged derives new amounts from those
 * records, and OnDeactivate destroys the clone.
 */
#include "presentation/effects/PrecipitatonSpawner.h"

#include "engine/render/Camera.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "framework/quality/TQQualitySettings.h"
#include "gamedata/SnowboardLevelInfo.h"

namespace TQ_SnowboardGame {

void PrecipitatonSpawner::Describe(TypeBuilder<PrecipitatonSpawner>& type) {
    type.Name("TQ_SnowboardGame.PrecipitatonSpawner").Base<Component>();
}

void PrecipitatonSpawner::ApplyQualityBias(ParticleSystem* system, eQualityLevel quality, float initEmissionRate,
                                           int initMaxParticles) {
    if (!system)
        return;
    // From a rate of 100 and a maximum of 1001, Low gives 50 and 500, and Min gives 25 and 250.
    // The maximum is divided as an integer, so its fraction is lost.
    const int divisor = quality == eQualityLevel::Min ? 4 : quality == eQualityLevel::Low ? 2 : 1;
    system->emissionRate = initEmissionRate / static_cast<float>(divisor);
    system->maxParticles = initMaxParticles / divisor;
}

void PrecipitatonSpawner::OnActivate() {
    TQQualitySettings::OnQualitySettingsApplied.Subscribe(this, &PrecipitatonSpawner::QualityChanged);

    const SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    const SceneObject* snowfall = level ? level->precipitationInfo.precipitationPrefab.Get() : nullptr;
    Camera* camera = GetComponent<Camera>();
    if (!snowfall || !camera || TQQualitySettings::particleQuality <= eQualityLevel::Low)
        return;

    precipitator = &snowfall->Clone().GetOrAddComponent<Precipitator>();
    precipitator->SetTarget(*camera);
    // The amounts are read from the fresh clone, before any scaling, so returning to a higher
    // quality restores them in full.
    if (const ParticleSystem* system = FirstSystem()) {
        initPrecipitatorEmissionRate = system->emissionRate;
        initPrecipitatorMaxParticles = system->maxParticles;
    }
}

void PrecipitatonSpawner::OnDeactivate() {
    TQQualitySettings::OnQualitySettingsApplied.Unsubscribe(this);
    if (precipitator)
        precipitator->GetObject().Destroy();
    precipitator = nullptr;
}

void PrecipitatonSpawner::QualityChanged() {
    // Without a snowfall FirstSystem returns null, and ApplyQualityBias then does nothing.
    ApplyQualityBias(FirstSystem(), TQQualitySettings::particleQuality, initPrecipitatorEmissionRate,
                     initPrecipitatorMaxParticles);
}

ParticleSystem* PrecipitatonSpawner::FirstSystem() const {
    return precipitator ? precipitator->GetObject().GetComponentInChildren<ParticleSystem>() : nullptr;
}

} // namespace TQ_SnowboardGame
