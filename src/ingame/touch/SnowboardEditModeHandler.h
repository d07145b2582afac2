#pragma once

#include "engine/scene/Component.h"
#include "gamedata/GameEnums.h"
#include "ingame/touch/TouchControls.h"

struct GuiPointer;

namespace TQ_SnowboardGame::UI {

/// Keeps the places of the touch controls in the preferences, and lets the player drag them about while the HUD is in
/// edit mode.
class SnowboardEditModeHandler : public Component {
public:
    static constexpr int LAYOUT_A = 0;
    static constexpr int LAYOUT_B = 1;
    static constexpr int LAYOUT_C = 2;

    static void Describe(TypeBuilder<SnowboardEditModeHandler>& type);

    static inline Handle<SnowboardEditModeHandler> INSTANCE;

    static PlayingHand GetHandSettings();
    static void SaveHandSettings(PlayingHand value);
    /// An offset, stored as "x|y|z". A missing or unreadable one is zero.
    static Vector3 GetUIData(std::string_view key);
    static void SaveUIData(std::string_view key, Vector3 pos);

    void InitializeEditMode(const TouchControls& controls);
    /// Takes up the stored hand, and puts the controls at their stored places.
    void UpdateEditMode();
    /// Each frame of edit mode: moves the control that is being dragged.
    void UpdateUIForEditMode();

    /// Mirrors the buttons. To change hands, call SyncStickWithHand next.
    void setHandPosition(PlayingHand hand);
    /// Takes the stick to the other side, whichever the hand.
    void SyncStickWithHand(PlayingHand hand);
    void resetToDefaultHandPosition(PlayingHand hand);
    /// Spreads the buttons as that preset does, and drops whatever the player has dragged.
    void SetLayout(int index);

    // In screen pixels, for the playing hand.
    static Rect ButtonEditBlock();
    static Rect SideUIBlock();
    static Rect BottomUIBlock() { return {0.0f, 50.0f, 480.0f, 50.0f}; }

private:
    void OnButtonPointer(ButtonInput button, const GuiPointer& pointer);
    void OnStickPointer(const GuiPointer& pointer);
    void MoveButton(ButtonInput button, Vector2 offset) const;
    void MoveStick(Vector2 offset) const;

    TouchControls m_controls;
    // What is being dragged, until every finger has lifted. A button comes before the stick.
    ButtonInput m_touchedButton = ButtonInput::NotActive;
    bool isStickTouched = false;
};

} // namespace TQ_SnowboardGame::UI
