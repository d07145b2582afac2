#pragma once

#include "engine/core/Curve.h"
#include "engine/render/renderers/Renderer.h"

class ParticleSystem;

/// Draws the particles of the system on its object as squares that face the camera.
class ParticleRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleRenderer>& type);

    Curve sizeOverLife{{0.0f, 1.0f}}; ///< a factor, over 0..1
    Curve alphaOverLife{{0.0f, 1.0f}};
    float stretch = 0.0f; ///< seconds of its motion that a particle is drawn out along
    float lift = 0.0f;    ///< of its size, that a particle is drawn higher by; keeps the ground from slicing it
    /// Of the picture's height. Blended pixels are costly, so a particle that would be larger is shrunk.
    float maxScreenShare = 0.3f;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    void OnActivate() override;

private:
    Handle<ParticleSystem> m_system;
};
