#pragma once

#include "riding/input/TQControllerBase.h"

namespace TQ_SnowboardGame::LegacyInput {

/// What the three kinds of game pad share: the face buttons, noticing that a pad has come or gone, and turning pushes
/// of the stick into navigation.
class PadController : public TQControllerBase {
public:
    enum class eJoyStickAxisState { AXIS_UP, AXIS_HOLD, AXIS_DOWN, AXIS_UNDEFINE };

    static bool IsJoystickConnected() { return !Input::JoystickNames().empty(); }

    bool IsAvailable() const override { return m_isConnected; }
    bool HasActivity() const override { return IsAvailable() && TQControllerBase::HasActivity(); }
    void Update() override;

    /// An axis as a button, which is down beyond the dead zone on either side.
    bool GetAxisKeyDown(eAxis axis) const { return AxisState(axis) == eJoyStickAxisState::AXIS_DOWN; }
    bool GetAxisKey(eAxis axis) const { return AxisState(axis) == eJoyStickAxisState::AXIS_HOLD; }
    bool GetAxisKeyUp(eAxis axis) const { return AxisState(axis) == eJoyStickAxisState::AXIS_UP; }

protected:
    /// Each of the axes navigates menus in its direction.
    PadController(std::vector<eAxis> horizontalAxes, std::vector<eAxis> verticalAxes);

    ButtonState KeyState(eKey key) const override;
    ButtonState Button(int buttonID) const { return Input::GetButton(GetButtonName(buttonID)); }

    virtual bool IsOkGiven() const { return GetKeyUp(eKey::Action4); }
    virtual bool IsStartGiven() const { return GetKeyUp(eKey::Action8); }

    /// Works with or without a pad.
    void RelayBackKey();
    /// The stick's axis plus that of a second control, such as the d-pad.
    float MergedAxis(eAxis stickAxis, float second) const;

private:
    static constexpr int m_updateTotalCnt = 120; ///< frames between two looks for a pad
    static constexpr float m_axisButtonDeadZone = 0.5f;

    eJoyStickAxisState AxisState(eAxis axis) const { return m_AxisList[static_cast<int>(axis)]; }
    void PollConnection();
    void Navigate(const std::vector<eAxis>& axes, eInputNavigation negative, eInputNavigation positive);

    std::vector<eAxis> m_horizontalAxes;
    std::vector<eAxis> m_verticalAxes;
    std::array<eJoyStickAxisState, static_cast<int>(eAxis::Qty)> m_AxisList;
    int m_updateCnt = 0;
    bool m_isConnected = false;
};

} // namespace TQ_SnowboardGame::LegacyInput
