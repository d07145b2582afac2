#pragma once

#include "riding/input/TQControllerBase.h"

namespace TQ_SnowboardGame::LegacyInput {

/// A keyboard as a device of its own. The manager does not make one, because the engine merges the keys into its
/// joystick and each press would then raise two events.
class TQControllerKeyboard : public TQControllerBase {
public:
    eControllerType Type() const override { return eControllerType::Keyboard; }
    bool IsAvailable() const override { return true; }
    /// Raises events only while this is the manager's current device.
    void Update() override;
    bool HasKeyActivity() const override;
    bool HasAxisActivity() const override { return false; }

    void BindAction(eKey key, Key keyCode) { m_arKeyCodeMap.at(static_cast<int>(key)) = keyCode; }
    /// Frees the letter keys for typing.
    void SetOnlyNavWithArrows(bool onlyArrows) { m_onlyNavWithArrows = onlyArrows; }
    /// The same on the manager's keyboard, if it has one.
    static void LeaveLettersForTyping();

protected:
    ButtonState KeyState(eKey key) const override;

private:
    bool IsPressed(eInputNavigation direction) const;
    void Navigate(eInputNavigation first, eInputNavigation second);

    std::array<Key, static_cast<int>(eKey::Qty)> m_arKeyCodeMap = {
        Key::A, Key::W, Key::D, Key::S, Key::Down, Key::Left, Key::Up, Key::Right, Key::Escape};
    bool m_onlyNavWithArrows = false;
};

} // namespace TQ_SnowboardGame::LegacyInput
