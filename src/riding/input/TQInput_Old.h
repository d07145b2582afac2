#pragma once

#include "engine/scene/Component.h"
#include "riding/input/TQControllerBase.h"

namespace TQ_SnowboardGame::LegacyInput {

/// Where pads, remotes and keys enter the game: logical keys and axes for riding, events for menus, and which kind of
/// input was used last. Of touches it only reports that they happen.
class TQInput_Old : public Component {
public:
    using eInputMode = LegacyInput::eInputMode;
    using eGameInputMode = LegacyInput::eGameInputMode;
    using eInputNavigation = LegacyInput::eInputNavigation;
    using eKey = LegacyInput::eKey;
    using eAxis = LegacyInput::eAxis;

    static void Describe(TypeBuilder<TQInput_Old>& type);

    /// Made on first use and kept across scenes. Null only while the application quits.
    static TQInput_Old* Instance();
    static void CreateInstance();

    /// One that wakes while the manager exists gives way to it, and is destroyed.
    void OnActivate() override;
    void Tick() override;
    void OnLevelLoaded() override;

    // Each Bind takes what Event::Subscribe takes. Each Unbind ends all of that owner's subscriptions to the event.
#define BINDING(NAME, EVENT)                                                                                           \
    template <class Owner, class Handler>                                                                              \
    void Bind##NAME(Owner* owner, Handler handler) {                                                                   \
        EVENT.Subscribe(owner, handler);                                                                               \
    }                                                                                                                  \
    void Unbind##NAME(const Object* owner) {                                                                           \
        EVENT.Unsubscribe(owner);                                                                                      \
    }

    BINDING(UpdateEvent, onUpdate)           ///< () at the start of each frame's input
    BINDING(ListenToActivity, onActivity)    ///< (bool, always false) when a device is first used after a touch
    BINDING(ListenToTouch, onTouch)          ///< (eTouchType) in each frame with a click or a touch
    BINDING(OkEvent, TQControllerBase::onOk) ///< (eInputEvent&), as are the next seven
    BINDING(CancelEvent, TQControllerBase::onCancel)
    BINDING(StartEvent, TQControllerBase::onStart)
    BINDING(SelectEvent, TQControllerBase::onSelect)
    BINDING(ActiveEvent, TQControllerBase::onActive)
    BINDING(InactiveEvent, TQControllerBase::onInactive)
    BINDING(DeviceMenuEvent, TQControllerBase::onDeviceMenu)
    BINDING(DeviceBackEvent, TQControllerBase::onDeviceBack)
    BINDING(NavigateEvent, TQControllerBase::onNavigation) ///< (eInputNavigation, eInputEvent&)
    BINDING(FocusEvent, TQControllerBase::onFocusChange)   ///< (bool)
#undef BINDING

    // Over all available devices.
    bool GetKey(eKey key) const;
    bool GetKeyUp(eKey key) const;
    /// The first value that is not zero.
    float GetAxis(eAxis axis) const;
    bool AnyKey() const;
    bool AnyKeyOnly() const;

    /// A device has been used since the screen was last touched. This is tracked only while something listens to
    /// activity and to touches.
    static bool AnyActiveController();
    bool IsInputAvailable() const;
    bool AnyControllerHadActivity() const;
    void ResetEverHadActivity();

    static bool HasAnyTouch() {
        return !Input::Touches().empty();
    }
    static bool IsTouchBlocked() {
        return false;
    }
    eInputMode InputMode() const {
        return m_nInputMode;
    }
    bool IsTouchDependant() const {
        return m_nInputMode == eInputMode::Touchscreen;
    }

    /// Follows the name of each scene that loads; games switch it while they are paused.
    eGameInputMode GameInputMode() const {
        return m_nGameInputMode;
    }
    void SetGameInputMode(eGameInputMode mode);

    /// The current device is of that type, and available.
    static bool IsActive(eControllerType type);
    TQControllerBase* CurrentController() const {
        return m_curController;
    }
    TQControllerBase* GetController(std::string_view name) const;
    TQControllerBase* GetController(eControllerType type) const;
    /// Logs an error, and changes nothing, when there is no such device.
    void SetController(std::string_view name);
    void SetController(eControllerType type);
    /// Makes an available device of any other type current, if there is one.
    void SetAnotherController(eControllerType type);

    // Joystick slots tell several pads apart; 0 stands for any.
    int InputSlot() const {
        return m_nInputSlot;
    }
    void SetInputSlot(int slot) {
        m_nInputSlot = slot;
    }
    bool IsSlotActive(int slot) const {
        return m_nInputSlot == 0 || slot == m_nInputSlot;
    }
    bool IsSlotAssigned(int slot) const {
        return DeviceInSlot(slot) != nullptr;
    }
    TQControllerBase* GetActiveSlotController() const {
        return m_nInputSlot == 0 ? nullptr : DeviceInSlot(m_nInputSlot);
    }
    int GetFirstAssignedInputSlot() const;
    std::string GetInputSlotEngineName() const;
    /// The two halves of a name such as "joystick 2 by Some Pad". Without a number it logs an error and gives 0.
    static int GetJoystickEngineNameSlot(std::string_view name);
    static std::string GetJoystickEngineName(std::string_view name);

    /// The square areas at the two ends of a slide-out pad's touch surface, as sticks.
    static Vector2 LeftStick() {
        return GetStick(0.0f, 0.0f);
    }
    static Vector2 RightStick();
    static Vector2 GetStick(float zeroX, float zeroY);

private:
    template <class Predicate>
    TQControllerBase* FindDevice(Predicate matches) const;
    template <class Predicate>
    bool AnyAvailable(Predicate matches) const;
    TQControllerBase* DeviceInSlot(int slot) const;
    void NoticeActivity();
    void NoticeTouches();
    void FollowBusiestSlot();

    static inline Handle<TQInput_Old> INSTANCE;

    Event<> onUpdate;
    Event<bool> onActivity;
    Event<eTouchType> onTouch;
    std::vector<std::unique_ptr<TQControllerBase>> m_arControllers;
    TQControllerBase* m_curController = nullptr;
    eInputMode m_nInputMode = eInputMode::Touchscreen;
    eGameInputMode m_nGameInputMode = eGameInputMode::UI;
    int m_nInputSlot = 0;
};

} // namespace TQ_SnowboardGame::LegacyInput
