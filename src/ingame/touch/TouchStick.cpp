/*
 * Tracks one finger and turns its distance from the stick's base into a StickInput once a frame.
 * Update first asks TrackFinger for the finger, then resets the stick, waits for the finger to
 * come near, or moves the knob and calls StickShaping::Shape. currentFingerId and m_isHeld last
 * from frame to frame, and stickDirty tells whether the stick must be put back.
 */
#include "ingame/touch/TouchStick.h"

#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiControl.h"
#include "engine/input/Input.h"
#include "gamedata/SnowboardConst.h"
#include "ingame/touch/SnowboardEditModeHandler.h"

namespace TQ_SnowboardGame::UI {

namespace {

/// The half of the screen that belongs to the trick buttons.
Rect ButtonUIBlock() {
    const Vector2 size = Screen::Size();
    const bool isRightHanded = SnowboardConst::PLAYING_HAND == PlayingHand::RightHanded;
    return {isRightHanded ? size.x / 2.0f : 0.0f, 0.0f, size.x / 2.0f, size.y};
}

bool MayFloatTo(Vector2 screen) {
    using Layout = SnowboardEditModeHandler;
    return !ButtonUIBlock().Contains(screen) &&
           (Layout::SideUIBlock().Contains(screen) || Layout::BottomUIBlock().Contains(screen));
}

} // namespace

const StickInput& TouchStick::Update(const TouchControls& controls, const StickShaping& shaping, bool isInert) {
    // Emptied before the early returns, so they give no input and the steering starts from 0 after
    // them.
    const float previousSteering = std::exchange(m_input, {}).steering;
    const Touch* finger = TrackFinger();
    if (!finger) {
        reset_stick(controls);
        return m_input;
    }

    const Rect base = controls.stickBase.Control().WorldRect();
    const Vector2 pull = Gui::ScreenToWorld(finger->position) - base.Center();
    m_isHeld = m_isHeld || glm::length(pull) < SnowboardConst::MAGNITUDE_FACTOR;
    // An inert stick keeps m_isHeld, so the same finger can steer on later without coming near the
    // base again.
    if (!m_isHeld || isInert) {
        controls.knob.SetOffset(controls.stickBase.Offset());
        if (!m_isHeld && !isStickLock && MayFloatTo(finger->position))
            FloatTo(controls, finger->position);
        return m_input;
    }

    const float radius = base.width / 2.0f;
    // Within the radius this is the fraction of it, beyond it a unit vector. With radius 50, a
    // pull of (15, 20) gives (0.3, 0.4) and one of (60, 80) gives (0.6, 0.8).
    const Vector2 stick = pull / std::max(glm::length(pull), radius);
    controls.knob.SetOffset(controls.knob.OffsetFor(Gui::WorldToScreen(base.Center() + stick * radius)));
    stickDirty = true;
    m_input = shaping.Shape(stick, previousSteering, Time::Delta());
    return m_input;
}

const Touch* TouchStick::TrackFinger() {
    // A finger steering through a popup or a respawn goes on steering.
    std::span<const Touch> touches;
    Input::ReadAcrossContexts([&] { touches = Input::Touches(); });
    const auto isTracked = [this](const Touch& touch) { return touch.fingerId == currentFingerId && touch.IsDown(); };
    if (const auto tracked = std::ranges::find_if(touches, isTracked); tracked != touches.end())
        return &*tracked;

    m_isHeld = false;
    currentFingerId.reset();
    for (const Touch& touch : touches) {
        // A finger that began on the buttons' half cannot take the stick by sliding over, as its
        // Began phase has passed.
        if (touch.phase == TouchPhase::Began && !ButtonUIBlock().Contains(touch.position)) {
            currentFingerId = touch.fingerId;
            return &touch;
        }
    }
    return nullptr;
}

void TouchStick::FloatTo(const TouchControls& controls, Vector2 screen) {
    controls.PlaceStick(controls.stickBase.OffsetFor(screen));
    stickDirty = true;
}

void TouchStick::reset_stick(const TouchControls& controls) {
    if (std::exchange(stickDirty, false))
        controls.PlaceStick(SnowboardEditModeHandler::GetUIData(SnowboardConst::KEY_STICK_BASE_OFFSET));
}

} // namespace TQ_SnowboardGame::UI
