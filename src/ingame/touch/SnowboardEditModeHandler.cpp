/*
 * Applies stored offsets to the stick and the trick buttons, and changes them by dragging, by
 * choice of hand or by preset. MoveButton and MoveStick save each move as they make it, and
 * UpdateEditMode puts the controls back from the preferences. InitializeEditMode has to run first,
 * since it supplies the controls and subscribes to their pointer events. Those events only mark
 * what is being dragged; UpdateUIForEditMode then moves it, frame by frame.
 */
#include "ingame/touch/SnowboardEditModeHandler.h"

#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/gui/GuiControl.h"
#include "engine/input/Input.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "ingame/hud/SnowboardHUD.h"
#include "ui/PreferencesExt.h"

namespace TQ_SnowboardGame::UI {

using namespace SnowboardConst;

namespace {

// Shares of the screen.
constexpr float kSideBlockWidth = 200.0f / BASE_WIDTH;
constexpr float kLowestPlace = 0.075f;
constexpr float kHighestPlace = 0.8f;

std::string_view KeyOf(ButtonInput button) {
    // In the order of ButtonInput's values. A value outside 0 to 3 makes at() throw
    // std::out_of_range.
    constexpr std::array<std::string_view, 4> keys = {KEY_GRAB_BUTTON, KEY_GRIND_BUTTON, KEY_KICK_BUTTON,
                                                      KEY_OLLIE_BUTTON};
    return keys.at(static_cast<std::size_t>(button));
}

Rect BlockAtSide(bool right) {
    const Vector2 size = Screen::Size();
    const float width = size.x * kSideBlockWidth;
    return {right ? size.x - width : 0.0f, 0.0f, width, size.y};
}

Vector2 KeepInside(Rect block, Vector2 screen) {
    // The blocks start at y 0, so the limits are plain shares of the height: on a screen 640 high,
    // y stays between 48 and 512.
    return {Clamp(screen.x, block.x, block.Max().x),
            Clamp(screen.y, block.height * kLowestPlace, block.height * kHighestPlace)};
}

bool StartsDrag(const GuiPointer& pointer) {
    const bool isEditing = SnowboardHUD::INSTANCE && SnowboardHUD::INSTANCE->Mode() == SnowboardHUD::eUIMode::edit;
    // Drag counts too, so a finger that went down before edit mode can still take hold of a
    // control.
    return isEditing && (pointer.event == GuiPointerEvent::Press || pointer.event == GuiPointerEvent::Drag);
}

Vector3 LeftHandOffset() {
    const SnowboardHUDDefinition& offsets = SnowboardGameDatabase::Instance()->HUDDefinition;
    switch (GAME_UI) {
    case UIType::UIIpad:
    case UIType::UIIpadRetina: return offsets.m_leftHandiPadOffset;
    case UIType::UIIphone5:
    case UIType::UIIphone5Retina: return offsets.m_leftHand1136Offset;
    case UIType::UIOther: return offsets.m_leftHandOtherOffset;
    // Keeps the value already set, as InitializeEditMode assigns the result to that same variable.
    default: return LEFT_HAND_POSITION_OFFSET;
    }
}

/// How far a preset moves the buttons away from the jump button.
float SpreadOf(int layout) {
    switch (layout) {
    case SnowboardEditModeHandler::LAYOUT_B: return 0.5f;
    case SnowboardEditModeHandler::LAYOUT_C: return 1.0f;
    default: return 0.0f;
    }
}

} // namespace

void SnowboardEditModeHandler::Describe(TypeBuilder<SnowboardEditModeHandler>& type) {
    type.Name("TQ_SnowboardGame.UI.SnowboardEditModeHandler").Base<Component>();
}

PlayingHand SnowboardEditModeHandler::GetHandSettings() {
    // A hand that was never stored reads as right; a number other than 0 is left.
    return PreferencesExt::GetInt(KEY_UI_PLAYING_HAND, 0) == 0 ? PlayingHand::RightHanded : PlayingHand::LeftHanded;
}

void SnowboardEditModeHandler::SaveHandSettings(PlayingHand value) {
    PreferencesExt::SetInt(KEY_UI_PLAYING_HAND, value == PlayingHand::RightHanded ? 0 : 1);
}

Vector3 SnowboardEditModeHandler::GetUIData(std::string_view key) {
    // Some devices have stored these with a decimal comma.
    const std::vector<std::string> parts = Split(ReplaceAll(PreferencesExt::GetString(key, ""), ",", "."), '|');
    // Parts after the third are ignored. A stored "0,5|1|0" reads as 0.5, 1 and 0.
    if (parts.size() < 3)
        return kZero;
    Vector3 offset;
    for (const int axis : {0, 1, 2}) {
        const std::optional<float> value = ParseFloat(parts[static_cast<std::size_t>(axis)]);
        // One bad number discards the whole offset, so a control is not placed by a half-read one.
        if (!value || !std::isfinite(*value))
            return kZero;
        offset[axis] = *value;
    }
    return offset;
}

void SnowboardEditModeHandler::SaveUIData(std::string_view key, Vector3 pos) {
    PreferencesExt::SetString(key, fmt::format("{}|{}|{}", pos.x, pos.y, pos.z));
}

Rect SnowboardEditModeHandler::ButtonEditBlock() {
    // Goes by PLAYING_HAND, which UpdateEditMode sets, and not by the stored hand.
    return BlockAtSide(PLAYING_HAND == PlayingHand::RightHanded);
}

Rect SnowboardEditModeHandler::SideUIBlock() {
    return BlockAtSide(PLAYING_HAND == PlayingHand::LeftHanded);
}

void SnowboardEditModeHandler::InitializeEditMode(const TouchControls& controls) {
    INSTANCE = this;
    LEFT_HAND_POSITION_OFFSET = LeftHandOffset();
    m_controls = controls;
    for (const ButtonInput button : kTrickButtons) {
        // Captures the button by value, as the callback outlives the loop.
        const auto onPointer = [this, button](const GuiPointer& pointer) { OnButtonPointer(button, pointer); };
        m_controls.Button(button).Control().input.Subscribe(this, onPointer);
    }
    m_controls.stickBase.Control().input.Subscribe(this, &SnowboardEditModeHandler::OnStickPointer);
    m_controls.knob.Control().input.Subscribe(this, &SnowboardEditModeHandler::OnStickPointer);
    UpdateEditMode();
}

void SnowboardEditModeHandler::UpdateEditMode() {
    PLAYING_HAND = GetHandSettings();
    m_controls.PlaceStick(GetUIData(KEY_STICK_BASE_OFFSET));
    for (const ButtonInput button : kTrickButtons) {
        m_controls.Button(button).SetMirrored(PLAYING_HAND == PlayingHand::LeftHanded);
        m_controls.Button(button).SetOffset(GetUIData(KeyOf(button)));
    }
}

void SnowboardEditModeHandler::OnButtonPointer(ButtonInput button, const GuiPointer& pointer) {
    // The first button touched keeps the drag until UpdateUIForEditMode finds no touches; a button
    // touched while the stick is held is ignored.
    if (StartsDrag(pointer) && m_touchedButton == ButtonInput::NotActive && !isStickTouched)
        m_touchedButton = button;
}

void SnowboardEditModeHandler::OnStickPointer(const GuiPointer& pointer) {
    if (StartsDrag(pointer))
        isStickTouched = true;
}

void SnowboardEditModeHandler::UpdateUIForEditMode() {
    if (Input::Touches().empty()) {
        m_touchedButton = ButtonInput::NotActive;
        isStickTouched = false;
        return;
    }
    // With several fingers down, the last in the list leads the control.
    const Vector2 finger = Input::Touches().back().position;
    if (m_touchedButton != ButtonInput::NotActive)
        MoveButton(m_touchedButton,
                   m_controls.Button(m_touchedButton).OffsetFor(KeepInside(ButtonEditBlock(), finger)));
    else if (isStickTouched)
        MoveStick(m_controls.stickBase.OffsetFor(KeepInside(SideUIBlock(), finger)));
}

void SnowboardEditModeHandler::MoveButton(ButtonInput button, Vector2 offset) const {
    m_controls.Button(button).SetOffset(offset);
    SaveUIData(KeyOf(button), Vector3(offset, 0.0f));
}

void SnowboardEditModeHandler::MoveStick(Vector2 offset) const {
    m_controls.PlaceStick(offset);
    // Both keys get the same offset; UpdateEditMode reads back this one.
    SaveUIData(KEY_STICK_BASE_OFFSET, Vector3(offset, 0.0f));
    SaveUIData(KEY_STICK_OFFSET, Vector3(offset, 0.0f));
}

void SnowboardEditModeHandler::setHandPosition(PlayingHand hand) {
    // Stored first, because UpdateEditMode reads the hand from the preferences.
    SaveHandSettings(hand);
    UpdateEditMode();
}

void SnowboardEditModeHandler::SyncStickWithHand(PlayingHand) {
    const Vector2 offset = m_controls.stickBase.Offset();
    // Mirrors x, then adds the left hand's offset. With an offset of (5, 0), a stick at (1, 2)
    // goes to (4, 2), and a second call brings it back to (1, 2). A stick at zero goes to (5, 0),
    // which is the left hand's default.
    MoveStick(Vector2(-offset.x, offset.y) + Vector2(LEFT_HAND_POSITION_OFFSET));
}

void SnowboardEditModeHandler::resetToDefaultHandPosition(PlayingHand hand) {
    for (const ButtonInput button : kTrickButtons)
        MoveButton(button, {});
    MoveStick(hand == PlayingHand::LeftHanded ? LEFT_HAND_POSITION_OFFSET : kZero);
    // Comes last, since it reloads the places from the preferences just written.
    setHandPosition(hand);
}

void SnowboardEditModeHandler::SetLayout(int index) {
    // Has to come before the moves below, as it sets the button offsets back to zero.
    resetToDefaultHandPosition(GetHandSettings());
    const float spread = SpreadOf(index);
    // For LAYOUT_B the spread is 0.5: grab moves to (-0.5, 0), grind to about (-0.33, 0.33) and
    // kick to (0, 0.5).
    MoveButton(ButtonInput::GrabButton, {-spread, 0.0f});
    MoveButton(ButtonInput::GrindButton, Vector2(-spread, spread) * (2.0f / 3.0f));
    MoveButton(ButtonInput::KickButton, {0.0f, spread});
    PreferencesExt::SetInt(KEY_UI_LAYOUT, index);
}

} // namespace TQ_SnowboardGame::UI
