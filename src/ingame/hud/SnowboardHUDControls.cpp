// The touch stick and the trick buttons: when they show, and what they ask of the rider.

#include "ingame/hud/SnowboardHUD.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiGroup.h"
#include "framework/session/TQGameState.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ingame/hud/HUDParts.h"
#include "ingame/touch/SnowboardEditModeHandler.h"
#include "platform/device/TQEtcetera.h"
#include "riding/controllers/SnowboardPlayerController.h"
#include "riding/input/TQInput_Old.h"
#include "ui/PreferencesExt.h"

namespace TQ_SnowboardGame::UI {

using LegacyInput::TQInput_Old;

namespace {

// Turns touches on the HUD into requests to the rider and decides when the touch controls can be
// seen. InitControls has to run first, since it finds the controls, subscribes the trick buttons
// and creates the edit mode handler that the later calls use. UpdateControls then sends the
// stick's state to the rider during play, or drives the edit mode during a pause, while trick
// buttons arrive separately as pointer events. activeButton lets one trick button at a time hold
// the rider. Two flags track hidden controls: one for hidden at all, one for hidden by the end of
// the game, which touches do not undo.
constexpr float kOpacityPerLevel = 0.25f;
constexpr int kAbovePauseMenu = 150; ///< a drawing order

// KickButton drives the front grab and GrabButton the rear one. Each case here has its closing
// call in EndTrick, so a button added to one switch needs its counterpart in the other.
void StartTrick(SnowboardController& rider, ButtonInput button) {
    switch (button) {
    case ButtonInput::GrabButton: rider.TriggerPawnRearGrab(); break;
    case ButtonInput::GrindButton: rider.TriggerPawnStartTryGrind(); break;
    case ButtonInput::KickButton: rider.TriggerPawnFrontGrab(); break;
    case ButtonInput::OllieButton: rider.TriggerPawnPrepareJump(); break;
    case ButtonInput::NotActive: break;
    }
}

void EndTrick(SnowboardController& rider, ButtonInput button) {
    switch (button) {
    case ButtonInput::GrabButton: rider.TriggerReleasePawnRearGrab(); break;
    case ButtonInput::GrindButton: rider.TriggerPawnEndTryGrind(); break;
    case ButtonInput::KickButton: rider.TriggerReleasePawnFrontGrab(); break;
    case ButtonInput::OllieButton: rider.TriggerPawnReleaseJump(); break;
    // ReleaseActiveButton passes NotActive when nothing was held, so this case must stay harmless.
    case ButtonInput::NotActive: break;
    }
}

OpacityLevel StoredOpacity() {
    constexpr int most = static_cast<int>(OpacityLevel::MAX);
    // The clamp keeps a stored number outside the enum's range from becoming an invalid level.
    return static_cast<OpacityLevel>(Clamp(PreferencesExt::GetInt(SnowboardConst::KEY_UI_OPACITY, most), 0, most));
}

} // namespace

void SnowboardHUD::InitControls() {
    m_controls = TouchControls::Find(*UI_HUD_GO);
    for (const ButtonInput button : kTrickButtons) {
        // The button is captured by value, because the loop variable is gone by the time a pointer
        // event arrives.
        const auto onPointer = [this, button](const GuiPointer& pointer) { OnTrickButton(button, pointer); };
        m_controls.Button(button).Control().input.Subscribe(this, onPointer);
    }
    editModeHandler = &GetObject().AddComponent<SnowboardEditModeHandler>();
    editModeHandler->InitializeEditMode(m_controls);

    sync_stick_lock();
    // This also writes the stored level into the current profile, if there is one. The steering
    // type goes the other way, from the profile into the game's setting.
    set_opacity(StoredOpacity());
    if (const SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current())
        SnowboardConst::STERRING_TYPE = profile->steeringSystem;
    if (TQEtcetera::IsTvBox())
        SetUIActive(false);
}

// Settings

void SnowboardHUD::set_opacity(OpacityLevel level) {
    if (SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current())
        profile->uiOpacityLevel = level;
    // Levels count from 0, so the lowest one is still visible: level 0 gives 0.25, level 1 gives
    // 0.5 and level 3 gives 1.0.
    const float opacity = static_cast<float>(static_cast<int>(level) + 1) * kOpacityPerLevel;
    m_controls.stickBase.SetOpacity(opacity);
    for (const TouchControl& button : m_controls.buttons)
        button.SetOpacity(opacity);
}

void SnowboardHUD::change_steer(SteeringSystem steer) {
    SnowboardConst::STERRING_TYPE = steer;
    if (SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current())
        profile->steeringSystem = steer;
}

void SnowboardHUD::sync_stick_lock() {
    m_stick.isStickLock = PreferencesExt::GetInt(SnowboardConst::KEY_STICK_LOCK, 1) != 0;
}

void SnowboardHUD::ChangeUIMode(eUIMode mode) {
    MODE = mode;
    editModeHandler->UpdateEditMode();
    // Or one could be dragged under the menu, and out of reach.
    HUDParts::Part<GuiGroup>(*UI_HUD_GO, "GAMEPLAY").order = mode == eUIMode::edit ? kAbovePauseMenu : 0;
    // Controls hidden because a controller or keys were in use come back, as the player needs to
    // see what is being moved. Those hidden by the end of the game stay hidden.
    if (mode == eUIMode::edit && !onScreenControlsHiddenFromGameEnd)
        UnhideOnscreenControls();
}

// Each frame

void SnowboardHUD::UpdateControls() {
    // While paused outside edit mode neither branch does any work, so the stick sends the rider
    // nothing.
    if (!GameState().GamePaused) {
        if (!Gui::SpriteInput().IsBlocked())
            UpdateUIForNormalMode();
    } else if (MODE == eUIMode::edit) {
        SetUIActive(true);
        editModeHandler->UpdateUIForEditMode();
    }
}

void SnowboardHUD::UpdateUIForNormalMode() {
    UpdateBalanceBar();
    if (Controller() && !TQEtcetera::IsTvBox())
        m_stick.Update(m_controls, m_stickShaping, isExitPopupActive).SendTo(*Controller());
}

// The trick buttons

bool SnowboardHUD::TakesTrickButtons() const {
    return Controller() && !Controller()->IsInputLocked() && !GameState().GamePaused;
}

void SnowboardHUD::OnTrickButton(ButtonInput button, const GuiPointer& pointer) {
    switch (pointer.event) {
    case GuiPointerEvent::Press:
    case GuiPointerEvent::Drag:
        // Drag counts as well as Press, so a finger already down can start its trick once the
        // rider takes input or another button is let go. With Ollie held, a press on Grab is
        // ignored; after Ollie's release, the next drag on Grab starts the grab. Further drags on
        // the held button do not start it again.
        if (activeButton == ButtonInput::NotActive && TakesTrickButtons()) {
            activeButton = button;
            StartTrick(*Controller(), button);
        }
        break;
    case GuiPointerEvent::Release:
    case GuiPointerEvent::Tap:
    case GuiPointerEvent::ReleaseOff:
    case GuiPointerEvent::MoveOff:
        // A second finger leaving some other button must not end the trick that is being held.
        if (activeButton == button)
            ReleaseActiveButton();
        break;
    case GuiPointerEvent::NoChange:
    case GuiPointerEvent::Move: break;
    }
}

void SnowboardHUD::ReleaseActiveButton() {
    // Forgotten even while the rider takes no input, or it would keep the other three out afterwards.
    const ButtonInput button = std::exchange(activeButton, ButtonInput::NotActive);
    // The rider gets the closing call only while unlocked and unpaused, so code that is about to
    // pause has to release the button first.
    if (TakesTrickButtons())
        EndTrick(*Controller(), button);
}

// Showing and hiding

void SnowboardHUD::HideControls() {
    // Set before hiding, and kept until UnhideOnscreenControls clears it, so that OnTouchActivity
    // cannot bring the controls back over the end of a run.
    onScreenControlsHiddenFromGameEnd = true;
    HideOnScreenControls();
}

void SnowboardHUD::HideOnScreenControls() {
    if (isReplay || !UI_HUD_GO)
        return;
    // The held trick ends here, without waiting for a release event from a control that is about
    // to disappear.
    ReleaseActiveButton();
    onScreenControlsHidden = true;
    m_controls.ForEach([](const TouchControl& each) {
        each.Control().SetState(GuiControlState::Normal);
        each.Control().Hide(true);
    });
    DeactiveTutorialGlow();
}

void SnowboardHUD::UnhideOnscreenControls() {
    onScreenControlsHidden = false;
    onScreenControlsHiddenFromGameEnd = false;
    m_controls.ForEach([](const TouchControl& each) { each.Control().Hide(false); });
}

void SnowboardHUD::SetUIActive(bool isActive) {
    const bool shown = isActive && !TQEtcetera::IsTvBox();
    m_controls.ForEach([shown](const TouchControl& each) { each.Control().GetObject().SetActive(shown); });
    // This tests isActive, not shown: on a TV box with an active controller the objects stay off,
    // yet the hidden flag is still set, and UpdateKeyHints reads that flag.
    if (isActive && TQInput_Old::AnyActiveController())
        HideOnScreenControls();
}

void SnowboardHUD::OnControllerActivity() {
    if (!onScreenControlsHidden)
        HideOnScreenControls();
}

void SnowboardHUD::OnTouchActivity() {
    if (!onScreenControlsHidden || onScreenControlsHiddenFromGameEnd)
        return;
    // One who rides by keys may well click through the pause menu.
    const bool isClickOnMenu =
        Input::LastDevice() == InputDevice::Mouse && MODE == eUIMode::normal &&
        (GameState().GamePaused || !Input::PointerButton().pressed || Gui::ControlAt(Input::PointerPosition()));
    // Only a mouse in normal mode can be taken for a menu click. A finger on the screen, or
    // anything done in edit mode, brings the controls back at once.
    if (!isClickOnMenu)
        UnhideOnscreenControls();
}

// The tutorial's highlights

void SnowboardHUD::DeactiveTutorialGlow() {
    m_controls.ForEach([](const TouchControl& each) { each.HideGlows(); });
}

void SnowboardHUD::ActivateTutorialGlow(TutorialState aState) {
    // Old highlights go first, so a step never adds its glow to the previous one's, and a player
    // with a controller is left with none.
    DeactiveTutorialGlow();
    if (TQInput_Old::AnyActiveController())
        return;
    const auto light = [this](ButtonInput button) { m_controls.Button(button).ShowGlow("GLOW"); };
    switch (aState) {
    case TutorialState::Task1Navigate: m_controls.knob.ShowGlow("UP_GLOW"); break;
    case TutorialState::Task2Jump: light(ButtonInput::OllieButton); break;
    case TutorialState::Task3Spins:
        m_controls.knob.ShowGlow("LEFT_GLOW");
        m_controls.knob.ShowGlow("RIGHT_GLOW");
        break;
    case TutorialState::Task4Grabs:
        // Both buttons light up because StartTrick gives each of them a grab.
        light(ButtonInput::KickButton);
        light(ButtonInput::GrabButton);
        break;
    case TutorialState::Task5Flips:
        m_controls.knob.ShowGlow("UP_GLOW");
        m_controls.knob.ShowGlow("DOWN_GLOW");
        break;
    case TutorialState::Task6Slides: light(ButtonInput::GrindButton); break;
    default: break;
    }
}

} // namespace TQ_SnowboardGame::UI
