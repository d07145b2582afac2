/*
 * Raises menu events from keys, and reports key activity to whoever asks. Update works only while
 * the manager holds this type as active. Confirm, cancel and start come on release, navigation on
 * press. One flag, set when text is to be typed, takes the letter keys out of navigation and
 * narrows what counts as activity.
 */
#include "riding/input/TQControllerKeyboard.h"

#include "platform/TQPlugins.h"
#include "riding/input/TQInput_Old.h"

namespace TQ_SnowboardGame::LegacyInput {

using enum eInputNavigation;

void TQControllerKeyboard::Update() {
    if (!TQInput_Old::IsActive(Type()))
        return;
    if (Input::GetKey(Key::Escape).released)
        Raise(onStart);
    if (Input::GetKey(Key::Return).released)
        Raise(onOk);
    else if (Input::GetKey(Key::Backspace).released)
        Raise(onCancel);
    Navigate(Left, Right);
    Navigate(Up, Down);
    // Clears the time that OnNavigationChange has just stamped, so after an update
    // LastNavigateTime gives 0.
    ResetNavigationTimer();
}

bool TQControllerKeyboard::HasKeyActivity() const {
    const bool isNavigating = IsPressed(Left) || IsPressed(Right) || IsPressed(Up) || IsPressed(Down);
    // With the letters freed for typing, Return, Backspace and Escape do not count as activity
    // either.
    if (m_onlyNavWithArrows)
        return isNavigating;
    // The function itself may be unset, so it is tested before it is called.
    if (TQPlugin::TQPlugins::IsWindowsPhoneTen && TQPlugin::TQPlugins::IsWindowsPhoneTen())
        return false;
    return isNavigating ||
           (Input::GetKey(Key::Escape) | Input::GetKey(Key::Return) | Input::GetKey(Key::Backspace)).pressed;
}

void TQControllerKeyboard::LeaveLettersForTyping() {
    const TQInput_Old* manager = TQInput_Old::Instance();
    TQControllerBase* device = manager ? manager->GetController(eControllerType::Keyboard) : nullptr;
    // The cast gives null for a null device too, so this one test covers a missing manager, a
    // missing keyboard and another type.
    if (auto* keyboard = dynamic_cast<TQControllerKeyboard*>(device))
        keyboard->SetOnlyNavWithArrows(true);
}

ButtonState TQControllerKeyboard::KeyState(eKey key) const {
    ButtonState state = Input::GetKey(m_arKeyCodeMap.at(static_cast<int>(key)));
    // BindAction thus affects held and released, but not pressed.
    state.pressed = TQControllerBase::KeyState(key).pressed;
    return state;
}

bool TQControllerKeyboard::IsPressed(eInputNavigation direction) const {
    // In the order of eInputNavigation.
    constexpr Key kArrows[] = {Key::Up, Key::Down, Key::Left, Key::Right};
    constexpr Key kLetters[] = {Key::W, Key::S, Key::A, Key::D};
    const int index = static_cast<int>(direction);
    return Input::GetKey(kArrows[index]).pressed || (!m_onlyNavWithArrows && Input::GetKey(kLetters[index]).pressed);
}

void TQControllerKeyboard::Navigate(eInputNavigation first, eInputNavigation second) {
    // If both go down in one frame the first wins, so left beats right and up beats down.
    if (IsPressed(first))
        OnNavigationChange(first);
    else if (IsPressed(second))
        OnNavigationChange(second);
}

} // namespace TQ_SnowboardGame::LegacyInput
