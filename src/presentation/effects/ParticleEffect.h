#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

class ParticleSystem;

namespace TQ_SnowboardGame {

/// An object with particle systems in it, steered as one. One that was never spawned ignores every call.
class ParticleEffect {
public:
    /// Clones the template, if there is one, with its emission off.
    void Spawn(const SceneObject* prefab, SceneObject* parent, Vector3 localPosition = kZero);

    /// Null until spawned.
    SceneObject* GetObject() const { return m_object; }

    void SetEmitting(bool emitting);
    void Restart();
    /// These are shares of what the template set.
    void ScaleRate(float share);
    void ScaleOpacity(float share);

private:
    struct Emitter {
        Handle<ParticleSystem> system;
        float originalEmissionRate = 0.0f;
        float originalOpacity = 1.0f;
    };

    Handle<SceneObject> m_object;
    std::vector<Emitter> m_emitters;
};

} // namespace TQ_SnowboardGame
