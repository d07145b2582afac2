/*
 * Lets the player turn the spinning board by dragging a finger. Tick checks the touches against a
 * zone around the padlock and passes them to Follow, which holds, drags or lets go. Holding stops
 * the spin and disables the arrows; letting go undoes this and restarts the spin after a pause.
 * LateTick applies the remaining turn and lets it fade, so the board glides on after a drag.
 */
#include "customisation/room/BoardSwipe.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiControl.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "presentation/rider/SnowboardBoardRotater.h"
#include "ui/popup/PopUpController.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr float SWIPE_DELTA_X = 4.0f;     ///< the longest step of a frame, in pixels and in degrees
constexpr float SWIPE_HORI_SPEED = 30.0f; ///< the smoothing time, in frames
constexpr float SMOOTHING_X = 2.0f;       ///< how fast a turn dies down, per second
// A touch must move further than this in one step to count as a drag, so a resting finger doesn't
// shake the board.
constexpr float kStillPixels = 2.0f;
constexpr float kSpinRpm = 7.0f;
constexpr float kResumeSeconds = 2.0f;

} // namespace

void BoardSwipe::Describe(TypeBuilder<BoardSwipe>& type) {
    type.Name("TQ_SnowboardGame.UI.BoardSwipe").Base<Component>();
    // CallAfter and CancelCalls find the method by this name.
    type.Method("ResumeBoardSpin", &BoardSwipe::ResumeBoardSpin);
}

// Until this is called the padlock is unset, and Tick ignores touches.
void BoardSwipe::SetZone(GuiElement& padlock, GuiControl& leftArrow, GuiControl& rightArrow) {
    m_padlock = &padlock;
    m_leftArrow = &leftArrow;
    m_rightArrow = &rightArrow;
}

void BoardSwipe::OnCreate() {
    m_rotater = GetComponent<SnowboardBoardRotater>();
}

void BoardSwipe::OnDeactivate() {
    // Gives back the input lock and the arrows if the object is switched off in the middle of a
    // drag.
    LetGo();
}

void BoardSwipe::Tick() {
    if (!m_padlock || PopUpController::IsShowing() || Input::Touches().empty()) {
        LetGo();
        return;
    }
    // Measured again while there are touches, so the zone follows the controls if they move.
    UpdateSwipeZone();
    for (const Touch& touch : Input::Touches())
        Follow(touch);
}

void BoardSwipe::LateTick() {
    // At 60 frames a second this takes off 2/60, about 3%, per frame.
    fingerXdiff = Lerp(fingerXdiff, 0.0f, Time::Delta() * SMOOTHING_X);
    m_rotater->rotationNode->GetTransform().RotateLocal({0.0f, -fingerXdiff, 0.0f});
}

void BoardSwipe::UpdateSwipeZone() {
    const Rect padlock = m_padlock->ScreenRect();
    const Rect left = m_leftArrow->ScreenRect();
    const Rect right = m_rightArrow->ScreenRect();
    const float arrowWidth = left.Size().x;

    // With arrows 40 wide, outer edges at 100 and 500 and a padlock 50 high, the zone is 400 + 80
    // = 480 wide and 200 high.
    const Vector2 size{std::abs(right.Max().x - left.Min().x) + 2.0f * arrowWidth, 4.0f * padlock.Size().y};
    m_swipeZone = Rect::Around(padlock.Center() - Vector2(arrowWidth * 0.5f, 0.0f), size);
    m_leftBtnRect = Rect::Around(left.Center(), 2.0f * left.Size());
    m_rightBtnRect = Rect::Around(right.Center(), 2.0f * right.Size());
}

void BoardSwipe::Follow(const Touch& touch) {
    if (!touch.IsDown() || !m_swipeZone.Contains(touch.position)) {
        LetGo();
        return;
    }
    const bool isOnArrow = m_leftBtnRect.Contains(touch.position) || m_rightBtnRect.Contains(touch.position);
    // A touch near an arrow is left to the arrow, unless the board is already held; then a drag
    // may pass over it.
    if (isOnArrow && !m_isHeld)
        return;

    if (touch.phase == TouchPhase::Began)
        Hold();
    else if (touch.phase == TouchPhase::Moved && glm::length(touch.delta) > kStillPixels)
        Drag(touch.delta.x);
}

void BoardSwipe::Hold() {
    m_isHeld = true;
    CancelCalls("ResumeBoardSpin");
    m_leftArrow->SetControlEnabled(false);
    m_rightArrow->SetControlEnabled(false);
    m_rotater->rotationsPerMinute = 0.0f;
}

void BoardSwipe::Drag(float pixels) {
    // Repeated here because a finger may slide into the zone without having begun there.
    Hold();
    // Locks once per hold, however many moves follow, so that the single Unlock in LetGo balances
    // it.
    if (!std::exchange(m_locksInput, true))
        Gui::SpriteInput().Lock();
    const float step = std::clamp(pixels, -SWIPE_DELTA_X, SWIPE_DELTA_X);
    fingerXdiff = SmoothDamp(step, 0.0f, dumpSpeedX, Time::Delta() * SWIPE_HORI_SPEED, Time::Delta());
}

void BoardSwipe::LetGo() {
    // Tick calls this in every frame without touches. Without this test each call would schedule
    // another resume.
    if (!std::exchange(m_isHeld, false))
        return;
    // Only its own lock: a slide, a video or a scene change may hold another.
    if (std::exchange(m_locksInput, false))
        Gui::SpriteInput().Unlock();
    for (GuiControl* arrow : {m_leftArrow.Get(), m_rightArrow.Get()}) {
        if (arrow)
            arrow->SetControlEnabled(true);
    }
    CallAfter(kResumeSeconds, "ResumeBoardSpin");
}

void BoardSwipe::ResumeBoardSpin() {
    m_rotater->rotationsPerMinute = kSpinRpm;
}

} // namespace TQ_SnowboardGame::UI
