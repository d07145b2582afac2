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

bool IsUsed(ButtonState state) {
    return state.pressed || state.released;
}

/// The arrow and the letter that move each way, in the order of eInputNavigation.
constexpr std::array<std::array<Key, 2>, 4> kKeysOfWay = {
    {{Key::Up, Key::W}, {Key::Down, Key::S}, {Key::Left, Key::A}, {Key::Right, Key::D}}};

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

bool HeldInputFilter::IsTracked(Key key) const {
    return std::ranges::find(m_keys, key) != m_keys.end();
}

bool HeldInputFilter::IsTracked(PadButton button) const {
    return std::ranges::find(m_buttons, button) != m_buttons.end();
}

bool HeldInputFilter::IsAnyFreshUsed() const {
    for (int code = 1; code < kKeyCodes; ++code) {
        const Key key = static_cast<Key>(code);
        if (IsUsed(Input::GetKey(key)) && !IsTracked(key))
            return true;
    }
    for (int index = 0; index < static_cast<int>(PadButton::Count); ++index) {
        const PadButton button = static_cast<PadButton>(index);
        if (IsUsed(Input::GetButton(button)) && !IsTracked(button))
            return true;
    }
    return false;
}

bool HeldInputFilter::IsFromHeld() const {
    // Held as well as released: a remote's select raises a confirm in every frame that it is down.
    const auto isDownOrLetGo = [](ButtonState state) { return state.held || state.released; };
    const bool isHeldInUse =
        std::ranges::any_of(m_keys, [&](Key key) { return isDownOrLetGo(Input::GetKey(key)); }) ||
        std::ranges::any_of(m_buttons, [&](PadButton button) { return isDownOrLetGo(Input::GetButton(button)); });
    return isHeldInUse && !IsAnyFreshUsed();
}

bool HeldInputFilter::IsHeld(LegacyInput::eInputNavigation direction) const {
    using enum LegacyInput::eInputNavigation;
    if (direction == Left || direction == Right ? m_isStickHeldSideways : m_isStickHeldUpOrDown)
        return true;
    return std::ranges::any_of(kKeysOfWay.at(static_cast<int>(direction)),
                               [this](Key key) { return IsTracked(key) && Input::GetKey(key).released; });
}

} // namespace TQ_SnowboardGame::UI
