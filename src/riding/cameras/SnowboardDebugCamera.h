#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame {

/// Takes the riding camera off its viewpoints and flies it by pointer: the middle of the screen moves it forwards or
/// back, the edges turn it, and the longer the press the faster.
class SnowboardDebugCamera : public Component {
public:
    static void Describe(TypeBuilder<SnowboardDebugCamera>& type);

    void OnActivate() override;
    void OnDeactivate() override;
    void LateTick() override;

    void ToggleEnabled();

private:
    /// From the middle of the screen, in screen sizes; zero without a press.
    static Vector2 GetTouchPosition();

    bool m_isEnabled = false;
    float m_timePressed = 0.0f;
};

} // namespace TQ_SnowboardGame
