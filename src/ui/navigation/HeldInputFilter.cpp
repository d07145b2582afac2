#include "ui/navigation/HeldInputFilter.h"

#include "engine/core/Time.h"
#include "riding/input/TQControllerBase.h"

namespace TQ_SnowboardGame::UI {

namespace {

/// Every key of the keyboard's usage page.
constexpr int kKeyCodes = 256;
/// Nearer the centre than this, the stick is at rest; menus move only beyond twice as far.
constexpr float kStickRest = LegacyInput::TQControllerBase::TQINPUT_MIN_AXIS_FOR_ACTIVITY;

bool IsAway(PadAxis axis) {
    return std::abs(Input::GetAxis(axis)) > kStickRest;
}

} // namespace

void HeldInputFilter::Start() {
    m_startFrame = Time::FrameCount();
    m_keys.clear();
    for (int code = 1; code < kKeyCodes; ++code) {
        if (Input::GetKey(static_cast<Key>(code)).held)
            m_keys.push_back(static_cast<Key>(code));
    }
    m_buttons.clear();
    for (int button = 0; button < static_cast<int>(PadButton::Count); ++button) {
        if (Input::GetButton(static_cast<PadButton>(button)).held)
            m_buttons.push_back(static_cast<PadButton>(button));
    }
    m_isStickHeldSideways = IsAway(PadAxis::LeftX);
    m_isStickHeldUpOrDown = IsAway(PadAxis::LeftY);
}

void HeldInputFilter::Update() {
    // A press in the frame of the start may have come just before it, so only a later one is a new press.
    const bool isLater = Time::FrameCount() != m_startFrame;
    const auto isLetGo = [isLater](ButtonState state) {
        return (!state.held && !state.released) || (state.pressed && isLater);
    };
    std::erase_if(m_keys, [&](Key key) { return isLetGo(Input::GetKey(key)); });
    std::erase_if(m_buttons, [&](PadButton button) { return isLetGo(Input::GetButton(button)); });
    m_isStickHeldSideways = m_isStickHeldSideways && IsAway(PadAxis::LeftX);
    m_isStickHeldUpOrDown = m_isStickHeldUpOrDown && IsAway(PadAxis::LeftY);
}

bool HeldInputFilter::IsHeldRelease() const {
    return std::ranges::any_of(m_keys, [](Key key) { return Input::GetKey(key).released; }) ||
           std::ranges::any_of(m_buttons, [](PadButton button) { return Input::GetButton(button).released; });
}

bool HeldInputFilter::IsHeld(LegacyInput::eInputNavigation direction) const {
    using enum LegacyInput::eInputNavigation;
    return direction == Left || direction == Right ? m_isStickHeldSideways : m_isStickHeldUpOrDown;
}

} // namespace TQ_SnowboardGame::UI
