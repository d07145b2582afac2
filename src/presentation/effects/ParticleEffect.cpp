/*
 * Clones a template object and steers the particle systems inside it together. Spawn records each
 * system's original rate and opacity, which the scaling methods later multiply. Before Spawn the
 * list is empty, so the loops do nothing.
 */
#include "presentation/effects/ParticleEffect.h"

#include "engine/render/renderers/ParticleSystem.h"

namespace TQ_SnowboardGame {

void ParticleEffect::Spawn(const SceneObject* prefab, SceneObject* parent, Vector3 localPosition) {
    if (!prefab)
        return;
    m_object = &prefab->Clone(parent);
    m_object->GetTransform().SetLocalPose(localPosition, kIdentity);
    for (ParticleSystem* system : m_object->GetComponentsInChildren<ParticleSystem>())
        m_emitters.push_back({system, system->emissionRate, system->startColor.a});
    SetEmitting(false);
}

void ParticleEffect::SetEmitting(bool emitting) {
    for (const Emitter& emitter : m_emitters)
        emitter.system->emitting = emitting;
}

void ParticleEffect::Restart() {
    for (const Emitter& emitter : m_emitters)
        emitter.system->Restart();
}

void ParticleEffect::ScaleRate(float share) {
    // The share applies to the recorded rate, so calls do not compound: with an original of 40,
    // passing 0.5 twice gives 20 both times.
    for (const Emitter& emitter : m_emitters)
        emitter.system->emissionRate = share * emitter.originalEmissionRate;
}

void ParticleEffect::ScaleOpacity(float share) {
    for (const Emitter& emitter : m_emitters)
        emitter.system->startColor.a = share * emitter.originalOpacity;
}

} // namespace TQ_SnowboardGame
