#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

/// Swings the tint of the element on its object from one colour to another and back.
class AnimateColor : public Component {
public:
    static void Describe(TypeBuilder<AnimateColor>& type);

    void OnCreate() override { m_time = -m_animateTime; }
    void Tick() override;

protected:
    Color m_baseColor;
    Color m_targetColor;

private:
    float m_animateTime = 1.0f; ///< seconds each way
    float m_time = 0.0f;        ///< 0 at the target colour
};

/// Swings from the element's own tint to nothing.
class AnimatePulse : public AnimateColor {
public:
    static void Describe(TypeBuilder<AnimatePulse>& type) {
        type.Name("TQ_SnowboardGame.UI.AnimatePulse").Base<AnimateColor>();
    }

    void OnCreate() override;
};

} // namespace TQ_SnowboardGame::UI
