#pragma once

#include "engine/scene/Component.h"

/// A component that poses objects in the frame's animation turn, between the routines and LateTick.
class AnimationSource : public Component {
public:
    static void Describe(TypeBuilder<AnimationSource>& type);

    void OnActivate() override;

    /// Moves on by that much time and poses the objects. The engine calls it each frame.
    virtual void Advance(float seconds) = 0;

private:
    friend class AnimationSystem;

    bool m_unscaledTime = false; ///< goes on while the game is paused
    bool m_listed = false;
};
