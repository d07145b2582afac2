/*
 * Carries a snowfall along with a camera and switches its emission by the names of the volumes it
 * enters. SetTarget parents the object to the camera and gathers the particle systems; until then
 * SetEmitting has none to switch.
 */
#include "presentation/effects/Precipitator.h"

#include "engine/core/Text.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/ParticleSystem.h"

namespace TQ_SnowboardGame {

void Precipitator::Describe(TypeBuilder<Precipitator>& type) {
    type.Name("TQ_SnowboardGame.Precipitator").Base<Component>();
}

void Precipitator::SetTarget(Camera& camera) {
    target = &camera;
    GetObject().SetParent(&camera.GetObject());
    GetTransform().SetLocalPose(localPosition, kIdentity);
    const std::vector<ParticleSystem*> found = GetObject().GetComponentsInChildren<ParticleSystem>();
    particleSystems.assign(found.begin(), found.end());
}

void Precipitator::OnActivate() {
    RigidBody& body = GetObject().GetOrAddComponent<RigidBody>();
    // Kinematic and without gravity, so that the physics does not pull the snowfall away from its
    // place before the camera.
    body.SetKinematic(true);
    body.SetUseGravity(false);

    Collider* collider = GetComponent<Collider>();
    if (!collider)
        collider = &GetObject().AddComponent<CapsuleCollider>();
    collider->SetTrigger(true);
}

void Precipitator::OnVolumeEnter(Collider& other) {
    // This test comes first, so a name with both marks stops the snow.
    if (Contains(other.Name(), "on_"))
        SetEmitting(false);
    else if (Contains(other.Name(), "off_"))
        SetEmitting(true);
}

void Precipitator::SetEmitting(bool emitting) {
    for (ParticleSystem* system : particleSystems) {
        // A handle can have become null if its system was destroyed after SetTarget.
        if (system)
            system->emitting = emitting;
    }
}

} // namespace TQ_SnowboardGame
