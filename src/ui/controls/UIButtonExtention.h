#pragma once

#include "ui/controls/ButtonLooks.h"

namespace TQ_SnowboardGame::UI {

/// Gives the button on its object a label from a key, a hover look and a touch area of its own.
class UIButtonExtention : public Component {
public:
    enum class eStateEffectType { normal, darken };

    static constexpr Color HOVER_COLOR{0.75f, 0.75f, 0.75f, 1.0f};
    static constexpr Color NORMAL_COLOR = kWhite;

    static void Describe(TypeBuilder<UIButtonExtention>& type);

    void OnCreate() override;
    void OnActivate() override { FollowButton(); }

    void SetHover() { SetState(eButtonState::Hover); }
    void SetNormal() { SetState(eButtonState::Normal); }
    eButtonState State() const { return state; }

    void UpdateLocalizedText();
    /// An empty key changes nothing.
    void SetLocalizeTextByKey(std::string textKey);
    void SetTextByForce(std::string_view text);

private:
    void FollowButton();
    void SetState(eButtonState newState);
    void UpdateGraphics();

    std::string localizedText;
    TouchArea m_touchArea;
    eStateEffectType m_stateEffectType = eStateEffectType::normal;
    eButtonState state = eButtonState::None;
};

EnumNames DescribeEnum(UIButtonExtention::eStateEffectType);

} // namespace TQ_SnowboardGame::UI
