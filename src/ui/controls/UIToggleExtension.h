#pragma once

#include "ui/controls/ButtonLooks.h"

namespace TQ_SnowboardGame::UI {

/// Gives the toggle on its object a label from a key and a hover look.
class UIToggleExtension : public Component {
public:
    static void Describe(TypeBuilder<UIToggleExtension>& type);

    void OnBegin() override;
    void Tick() override;

    void SetHover() { SetState(eButtonState::Hover); }
    void SetNormal() { SetState(eButtonState::Normal); }
    /// A pointer that rests where it is now does not count as hovering.
    void DetectIdleTouch();

    /// An empty key changes nothing.
    void SetLocalizeTextByKey(std::string textKey);
    void SetTextByForce(std::string_view text) { ButtonLooks::Of(GetObject()).SetText(text); }

private:
    void SetState(eButtonState newState);
    bool IsHovered() const;

    eButtonState state = eButtonState::None;
    bool m_canHover = false; ///< a pointer over the toggle shows the hover look
    std::string localizedText;
    Vector2 m_idlePosition;
};

} // namespace TQ_SnowboardGame::UI
