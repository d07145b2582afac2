/*
 * Plays a list of particle systems on request, unless the effects quality was low when the
 * component was created. The quality is read just once, in OnCreate, so a later change has no
 * effect on an existing handler.
 */
#include "framework/level/TQParticleSystemHandler.h"

#include "engine/render/renderers/ParticleSystem.h"
#include "framework/quality/TQQualitySettings.h"

namespace TQ_GameplayFramework::AnimationComponent {

void TQParticleSystemHandler::Describe(TypeBuilder<TQParticleSystemHandler>& type) {
    type.Name("TQ_GameplayFramework.AnimationComponent.TQParticleSystemHandler").Base<Component>();
    type.Field("particleSystems", &TQParticleSystemHandler::m_arParticleSystems);
    type.Method("Play", &TQParticleSystemHandler::Play);
}

// Virtual, so that a derived handler can go by another quality setting.
eQualityLevel TQParticleSystemHandler::EffectsQuality() const {
    return TQQualitySettings::effectsQuality;
}

void TQParticleSystemHandler::OnCreate() {
    if (EffectsQuality() <= eQualityLevel::Low) {
        // Emptying the list makes Play harmless even if it is still called on the disabled
        // component.
        m_arParticleSystems.clear();
        SetEnabled(false);
    }
}

void TQParticleSystemHandler::Play() {
    for (ParticleSystem* system : m_arParticleSystems) {
        if (system)
            system->Play();
    }
}

} // namespace TQ_GameplayFramework::AnimationComponent
