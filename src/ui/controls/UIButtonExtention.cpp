/*
 * Keeps a button's looks, tint and label in step with its state. The control's stateChanged event
 * and each activation lead to FollowButton, which picks a state and has UpdateGraphics redraw. The
 * label takes a separate path: its key is stored in `localizedText` and put on the labels at
 * creation or when a new key is set.
 */
#include "ui/controls/UIButtonExtention.h"

#include "engine/gui/GuiControl.h"

namespace TQ_SnowboardGame::UI {

EnumNames DescribeEnum(UIButtonExtention::eStateEffectType) {
    using enum UIButtonExtention::eStateEffectType;
    return {{"normal", normal}, {"darken", darken}};
}

void UIButtonExtention::Describe(TypeBuilder<UIButtonExtention>& type) {
    type.Name("TQ_SnowboardGame.UI.UIButtonExtention").Base<Component>();
    type.Field("localizedText", &UIButtonExtention::localizedText);
    type.Field("touchArea", &UIButtonExtention::m_touchArea);
    type.Field("stateEffectType", &UIButtonExtention::m_stateEffectType);
    type.Method("SetHover", &UIButtonExtention::SetHover);
    type.Method("SetNormal", &UIButtonExtention::SetNormal);
}

void UIButtonExtention::OnCreate() {
    if (GuiControl* button = GetComponent<GuiControl>())
        button->stateChanged.Subscribe(this, &UIButtonExtention::FollowButton);
    UpdateLocalizedText();
    m_touchArea.ApplyTo(GetObject());
}

void UIButtonExtention::FollowButton() {
    const GuiControl* button = GetComponent<GuiControl>();
    // Over and Active share the hover look; every other state, or an object without a control,
    // counts as normal.
    const bool lit = button && (button->State() == GuiControlState::Over || button->State() == GuiControlState::Active);
    SetState(lit ? eButtonState::Hover : eButtonState::Normal);
}

// A state set through SetHover or SetNormal lasts until the button next changes state or is
// activated again.
void UIButtonExtention::SetState(eButtonState newState) {
    state = newState;
    UpdateGraphics();
}

void UIButtonExtention::UpdateGraphics() {
    const ButtonLooks looks = ButtonLooks::Of(GetObject());
    if (looks.hover)
        looks.hover->SetActive(state == eButtonState::Hover);
    if (looks.normal)
        looks.normal->SetActive(state == eButtonState::Normal);
    // The tint is touched only in darken mode, where hovering sets the colour channels to 0.75 and
    // normal sets them back to white.
    if (GuiControl* button = GetComponent<GuiControl>(); button && m_stateEffectType == eStateEffectType::darken)
        button->tint = state == eButtonState::Hover ? HOVER_COLOR : NORMAL_COLOR;
}

void UIButtonExtention::UpdateLocalizedText() {
    if (!localizedText.empty())
        ButtonLooks::Of(GetObject()).SetKey(localizedText);
}

void UIButtonExtention::SetLocalizeTextByKey(std::string textKey) {
    if (textKey.empty())
        return;
    localizedText = std::move(textKey);
    UpdateLocalizedText();
}

void UIButtonExtention::SetTextByForce(std::string_view text) {
    // The key is cleared so that a later UpdateLocalizedText cannot replace the forced text.
    localizedText.clear();
    ButtonLooks::Of(GetObject()).SetText(text);
}

} // namespace TQ_SnowboardGame::UI
