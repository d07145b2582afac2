#pragma once

#include "framework/session/TQFrameworkBehaviour.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame {

class SnowboardPlayerState;

/// A spinning, glowing thing that the first player's rider takes by riding through it. It needs a SphereCollider.
class SnowboardPickup : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<SnowboardPickup>& type);

    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;
    void OnBeforeRender(Camera& camera) override;
    void OnVolumeEnter(Collider& other) override;

    bool IsPickedUp() const { return m_isPickedUp; }

protected:
    /// Asked once, and only of a pickup in a single player's ride or its replay.
    virtual bool IsAvailable() const { return true; }
    /// Not in a replay, where the pickup only vanishes.
    virtual void Reward(SnowboardPlayerState& player) = 0;

private:
    void Hide();
    SceneObject* SpawnEffect(std::string_view path) const;

    bool m_isManualCollider = false; ///< keeps the authored radius
    Handle<SceneObject> m_glowParticle;
    bool m_isPickedUp = false;
};

} // namespace TQ_SnowboardGame
