#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ParticleSystem;

namespace TQ_SnowboardGame {

/// Keeps a snowfall in front of a camera. It stops when it enters a volume with "on_" in its name, which marks the
/// start of a shelter, and starts again at one with "off_".
class Precipitator : public Component {
public:
    static constexpr Vector3 localPosition{0.0f, 0.0f, 17.0f};

    static void Describe(TypeBuilder<Precipitator>& type);

    void SetTarget(Camera& camera);

    void OnActivate() override;
    void OnVolumeEnter(Collider& other) override;

private:
    void SetEmitting(bool emitting);

    Handle<Camera> target;
    std::vector<Handle<ParticleSystem>> particleSystems;
};

} // namespace TQ_SnowboardGame
