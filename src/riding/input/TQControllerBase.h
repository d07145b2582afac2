#pragma once

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "riding/input/InputTypes.h"

namespace TQ_SnowboardGame::LegacyInput {

/// One input device: it maps logical keys and axes to the engine's, and raises the events that menus listen to.
class TQControllerBase {
public:
    using TQControllerEvent = Event<eInputEvent&>;
    using TQControllerNavEvent = Event<eInputNavigation, eInputEvent&>;

    static constexpr float TQINPUT_MIN_AXIS_FOR_ACTIVITY = 0.25f;

    // Shared by all devices. Subscribe through TQInput_Old, which makes sure that a device exists.
    static inline TQControllerEvent onOk, onCancel, onStart, onSelect, onActive, onInactive, onDeviceMenu, onDeviceBack;
    static inline TQControllerNavEvent onNavigation;
    static inline Event<bool> onFocusChange;

    virtual ~TQControllerBase() = default;

    virtual eControllerType Type() const = 0;
    virtual bool IsAvailable() const = 0;
    /// That of its type.
    std::string Name() const;
    virtual bool IsUIDependant() const { return false; }
    virtual bool UsesTiltControls() const { return false; }

    /// Once a frame.
    virtual void Update() {}
    virtual void OnGameInputModeChanged(eGameInputMode /*from*/, eGameInputMode /*to*/) {}

    bool GetKey(eKey key) const { return KeyState(key).held; }
    bool GetKeyUp(eKey key) const { return KeyState(key).released; }
    bool GetKeyDown(eKey key) const { return KeyState(key).pressed; }
    virtual float GetAxis(eAxis axis) const;

    /// In this frame.
    virtual bool HasActivity() const { return HasKeyActivity() || HasAxisActivity(); }
    virtual bool HasKeyActivity() const;
    virtual bool HasAxisActivity() const;
    /// Since the screen was last touched.
    bool HadActivity() const { return m_hadActivity; }
    void SetActivityState(bool hadActivity) { m_hadActivity = hadActivity; }

    /// The engine's name for a button of this device's joystick.
    const std::string& GetButtonName(int buttonID) const;
    /// The game time of its last navigation event.
    float LastNavigateTime() const { return m_fLastNavigateTime; }
    void ResetNavigationTimer() { m_fLastNavigateTime = 0.0f; }

    int JoystickSlot = 0; ///< 0 reads any joystick
    std::string JoystickEngineName;

protected:
    /// Unless overridden, key n is button n of any joystick.
    virtual ButtonState KeyState(eKey key) const;

    void Raise(const TQControllerEvent& event);
    void OnNavigationChange(eInputNavigation direction);

private:
    float m_fLastNavigateTime = 0.0f;
    bool m_hadActivity = false;
};

/// For a logical key that more than one real one works.
constexpr ButtonState operator|(ButtonState a, ButtonState b) {
    return {a.held || b.held, a.pressed || b.pressed, a.released || b.released};
}

} // namespace TQ_SnowboardGame::LegacyInput
