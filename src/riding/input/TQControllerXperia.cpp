/*
 * Drives a phone with a slide-out pad, by comparing what the system reports with what was last
 * seen. Update follows the focus of the game, then the position of the keypad, and raises key
 * events while the keypad is out. Both followers act on changes alone, using a remembered flag. On
 * other models Update does nothing at all, so the device neither activates nor reports focus.
 */
#include "riding/input/TQControllerXperia.h"

#include "engine/audio/Audio.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "engine/scene/Engine.h"
#include "platform/device/TQEtcetera.h"
#include "riding/input/SlideOutPad.h"
#include "riding/input/TQInput_Old.h"

namespace TQ_SnowboardGame::LegacyInput {

bool TQControllerXperia::IsXperiaPlay() {
    const std::string model = TQEtcetera::DeviceModel();
    // The first kind needs both the maker and the number in its model string; for the second "Z1i"
    // is enough.
    return (Contains(model, "Sony Ericsson") && Contains(model, "R800")) || Contains(model, "Z1i");
}

TQControllerXperia::TQControllerXperia() : mSonyEricssonDevice(IsXperiaPlay()) {
    // Written on every construction, as 1 or 0, so a value kept from before cannot outlive the
    // check.
    Preferences::SetInt("SonyEricssonDevice", mSonyEricssonDevice ? 1 : 0);
    if (mSonyEricssonDevice)
        Log::Info("This is SonyEricssonDevice!");
    const SlideOutPad& pad = SlideOutPad::Current();
    Log::Info("Secondary touch: {} Width: {} Height: {}", pad.isTouchSurfaceEnabled ? "True" : "False",
              pad.touchSurfaceSize.x, pad.touchSurfaceSize.y);
}

void TQControllerXperia::Update() {
    if (!mSonyEricssonDevice)
        return;
    FollowFocus();
    // Runs before the key events, so a key released in the frame in which the keypad opens is
    // raised after onActive.
    FollowKeypad();
    if (mKeypadVisible)
        RaiseKeyEvents();
}

float TQControllerXperia::GetAxis(eAxis axis) const {
    // The stick comes from the manager's shared state and not from an engine axis; the other axes
    // read as centred.
    switch (axis) {
    case eAxis::Axis0: return TQInput_Old::LeftStick().x;
    case eAxis::Axis1: return TQInput_Old::LeftStick().y;
    default: return 0.0f;
    }
}

void TQControllerXperia::AdjustTimeScale(float timeScale) {
    Time::SetScale(timeScale);
}

ButtonState TQControllerXperia::KeyState(eKey key) const {
    using Input::GetButton, Input::GetKey;
    switch (key) {
    case eKey::Action0: return GetKey(Key::Left);
    case eKey::Action1: return GetKey(Key::Up);
    case eKey::Action2: return GetKey(Key::Right);
    case eKey::Action3: return GetKey(Key::Down);
    case eKey::Action4: return GetButton(PadButton::A);
    // The merged state is down if one of the three is, so letting go of one while another is held
    // gives both released and held.
    case eKey::Action5: return GetButton(PadButton::X) | GetKey(Key::LeftShift) | GetKey(Key::RightShift);
    case eKey::Action6: return GetButton(PadButton::Y);
    case eKey::Action7: return GetButton(PadButton::B);
    case eKey::Action8: return GetKey(Key::Return) | GetKey(Key::Pause);
    default: return {};
    }
}

void TQControllerXperia::FollowFocus() {
    if (Engine::IsFocused() == mFocusState)
        return;
    // The flag and the audio are settled before the listeners hear of the change.
    mFocusState = !mFocusState;
    Audio::SetPaused(!mFocusState);
    Log::Info("Focus State has Changed -> {}", mFocusState ? "True" : "False");
    onFocusChange.Raise(mFocusState);
}

void TQControllerXperia::FollowKeypad() {
    const SlideOutPad::Position position = SlideOutPad::Current().navigationHidden;
    // On opening, the manager is switched before onActive is raised; on closing, onInactive goes
    // out before the switch. Either way the event is raised on this device's side of the change.
    if (position == SlideOutPad::Position::Open && !mKeypadVisible) {
        TQInput_Old::Instance()->SetController(Type());
        Raise(onActive);
        Log::Info("Activating {}", Name());
    } else if (position == SlideOutPad::Position::Closed && mKeypadVisible) {
        Raise(onInactive);
        TQInput_Old::Instance()->SetAnotherController(Type());
        Log::Info("DeActivating {}", Name());
    }
    // Unknown counts as not visible: key events stop, but nothing is raised and no switch is made.
    // A later Open then activates the device again.
    mKeypadVisible = position == SlideOutPad::Position::Open;
}

void TQControllerXperia::RaiseKeyEvents() {
    for (const auto& [key, direction] : {std::pair{eKey::Action0, eInputNavigation::Left},
                                         {eKey::Action2, eInputNavigation::Right},
                                         {eKey::Action1, eInputNavigation::Up},
                                         {eKey::Action3, eInputNavigation::Down}}) {
        // Acting on release gives one event for each push, however long the key is held. The keys
        // are tested one by one, so two let go together raise two events, horizontal before
        // vertical.
        if (GetKeyUp(key))
            OnNavigationChange(direction);
    }
    // The table holds pointers because the events are shared by all devices, and a copy would not
    // be the one that listeners subscribed to.
    for (const auto& [key, event] : {std::pair{eKey::Action4, &onOk},
                                     {eKey::Action7, &onCancel},
                                     {eKey::Action8, &onStart},
                                     {eKey::Action5, &onSelect}}) {
        if (GetKeyUp(key))
            Raise(*event);
    }
}

} // namespace TQ_SnowboardGame::LegacyInput
