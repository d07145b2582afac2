/*
 * Supplies the default reading of keys and axes, the activity tests built on it, and the raising
 * of events. The activity tests go through the virtual KeyState and GetAxis, so a device that
 * remaps its controls has them counted without further work.
 */
#include "riding/input/TQControllerBase.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "riding/input/TQControllerConst.h"

namespace TQ_SnowboardGame::LegacyInput {
namespace {

using TQControllerConst::JOYSTICK_SLOT_ALL;

constexpr std::array<std::string_view, static_cast<int>(eAxis::Qty)> arDefaultAxisNames = {
    "Horizontal", "Vertical", "Horizontal2", "Vertical2", "Horizontal3", "Vertical3"};

} // namespace

std::string TQControllerBase::Name() const {
    return EnumToString(Type());
}

ButtonState TQControllerBase::KeyState(eKey key) const {
    return Input::GetButton(TQControllerConst::ButtonName(JOYSTICK_SLOT_ALL, static_cast<int>(key)));
}

float TQControllerBase::GetAxis(eAxis axis) const {
    const int index = static_cast<int>(axis);
    // In slot 2, Axis1 reads "joystick 2 axis 1", but Axis4 reads "Horizontal3", which is the same
    // for all slots.
    if (JoystickSlot != JOYSTICK_SLOT_ALL && index < TQControllerConst::MAX_AXIS)
        return Input::GetAxis(TQControllerConst::AxisName(JoystickSlot, index));
    return Input::GetAxis(arDefaultAxisNames.at(index));
}

bool TQControllerBase::HasKeyActivity() const {
    for (int key = 0; key < TQControllerConst::MAX_BUTTON; ++key) {
        if (GetKeyDown(static_cast<eKey>(key)))
            return true;
    }
    return false;
}

bool TQControllerBase::HasAxisActivity() const {
    for (int axis = 0; axis < static_cast<int>(eAxis::Qty); ++axis) {
        // The sign is dropped so that both directions count; a reading of exactly 0.25 does not.
        if (std::abs(GetAxis(static_cast<eAxis>(axis))) > TQINPUT_MIN_AXIS_FOR_ACTIVITY)
            return true;
    }
    return false;
}

const std::string& TQControllerBase::GetButtonName(int buttonID) const {
    return TQControllerConst::ButtonName(JoystickSlot, buttonID);
}

void TQControllerBase::Raise(const TQControllerEvent& event) {
    // One record goes by reference through all listeners, so a mark left by one is seen by the
    // next. Each event starts with a fresh, unmarked one.
    eInputEvent record{Type()};
    event.Raise(record);
}

void TQControllerBase::OnNavigationChange(eInputNavigation direction) {
    if (!onNavigation.HasSubscribers())
        return;
    eInputEvent record{Type()};
    onNavigation.Raise(direction, record);
    // Stamped after the listeners have run: one that asks for the last time gets that of the event
    // before.
    m_fLastNavigateTime = Time::Now();
}

} // namespace TQ_SnowboardGame::LegacyInput
