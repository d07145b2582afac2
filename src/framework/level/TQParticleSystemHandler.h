#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/quality/eQualityLevel.h"

class ParticleSystem;

namespace TQ_GameplayFramework::AnimationComponent {

/// Lets an animation event play a set of particle systems, on devices that can afford them.
class TQParticleSystemHandler : public Component {
public:
    static void Describe(TypeBuilder<TQParticleSystemHandler>& type);

    void OnCreate() override;
    void Play();

protected:
    virtual eQualityLevel EffectsQuality() const;

private:
    std::vector<Handle<ParticleSystem>> m_arParticleSystems;
};

} // namespace TQ_GameplayFramework::AnimationComponent
