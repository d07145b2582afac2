/*
 * Turns the state of a pad into menu events, once per Update. A periodic look for a joystick comes
 * first, and without one nothing else runs. Then come the buttons, and last the two groups of
 * axes, each of which can raise one navigation event in a frame. Subclasses change the outcome by
 * overriding KeyState, GetAxis and the two tests for OK and start.
 */
#include "riding/input/PadController.h"

#include "riding/input/TQInput_Old.h"

namespace TQ_SnowboardGame::LegacyInput {
namespace {

using eJoyStickAxisState = PadController::eJoyStickAxisState;
using enum eJoyStickAxisState;

/// An axis has to rest for a whole frame before it counts as pushed again, which swallows the rebound of a stick.
eJoyStickAxisState NextState(eJoyStickAxisState state, bool isPushed) {
    // Pushed for three frames and let go, an axis runs DOWN, HOLD, HOLD, UP, UNDEFINE. Pushed
    // again while at UP it goes to HOLD, so no second push is seen.
    if (isPushed)
        return state == AXIS_UNDEFINE ? AXIS_DOWN : AXIS_HOLD;
    return state == AXIS_DOWN || state == AXIS_HOLD ? AXIS_UP : AXIS_UNDEFINE;
}

} // namespace

PadController::PadController(std::vector<eAxis> horizontalAxes, std::vector<eAxis> verticalAxes)
    : m_horizontalAxes(std::move(horizontalAxes)), m_verticalAxes(std::move(verticalAxes)) {
    // The axes that do not navigate read as released for good.
    m_AxisList.fill(AXIS_UP);
    // These start at rest; from AXIS_UP their first push would count as a hold and be lost.
    for (const eAxis axis : m_horizontalAxes)
        m_AxisList[static_cast<int>(axis)] = AXIS_UNDEFINE;
    for (const eAxis axis : m_verticalAxes)
        m_AxisList[static_cast<int>(axis)] = AXIS_UNDEFINE;
}

void PadController::Update() {
    PollConnection();
    if (!m_isConnected)
        return;

    if (IsOkGiven())
        Raise(onOk);
    else if (GetKeyUp(eKey::Action7))
        Raise(onCancel);
    if (IsStartGiven())
        Raise(onStart);

    Navigate(m_horizontalAxes, eInputNavigation::Left, eInputNavigation::Right);
    Navigate(m_verticalAxes, eInputNavigation::Down, eInputNavigation::Up);
}

ButtonState PadController::KeyState(eKey key) const {
    switch (key) {
    case eKey::Action4: return Button(0);
    case eKey::Action5: return Button(2);
    case eKey::Action6: return Button(3);
    case eKey::Action7: return Button(1);
    case eKey::Action8: return Button(7);
    default: return {};
    }
}

void PadController::RelayBackKey() {
    if (Input::GetKey(Key::Escape).released)
        Raise(onDeviceBack);
}

float PadController::MergedAxis(eAxis stickAxis, float second) const {
    // The sum is clamped because both controls may be pushed at once: 0.8 and 1 give 1, not 1.8.
    return Clamp(TQControllerBase::GetAxis(stickAxis) + second, -1.0f, 1.0f);
}

void PadController::PollConnection() {
    // The counter starts at 0, so the first call looks at once, and after that every 120th does.
    if (--m_updateCnt > 0)
        return;
    m_updateCnt = m_updateTotalCnt;
    if (IsJoystickConnected() == m_isConnected)
        return;

    // The flag flips before the manager and the listeners are told, so IsAvailable already gives
    // them the new answer.
    m_isConnected = !m_isConnected;
    if (m_isConnected) {
        TQInput_Old::Instance()->SetController(Type());
        Raise(onActive);
    } else {
        TQInput_Old::Instance()->SetAnotherController(Type());
    }
}

void PadController::Navigate(const std::vector<eAxis>& axes, eInputNavigation negative, eInputNavigation positive) {
    std::optional<eInputNavigation> pushed;
    for (const eAxis axis : axes) {
        const float value = GetAxis(axis);
        // Every axis takes its step, even after a push was found, or its state would fall behind.
        // A merged axis and its second control can go down in the same frame; the first in the
        // list then gives the one event.
        m_AxisList[static_cast<int>(axis)] = NextState(AxisState(axis), std::abs(value) > m_axisButtonDeadZone);
        if (GetAxisKeyDown(axis) && !pushed)
            pushed = value < 0.0f ? negative : positive;
    }
    if (pushed)
        OnNavigationChange(*pushed);
}

} // namespace TQ_SnowboardGame::LegacyInput
