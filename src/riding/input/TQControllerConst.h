#pragma once

#include <string>

/// The engine's names for joystick buttons and axes. Each is formatted once, since devices ask in every frame.
namespace TQ_SnowboardGame::LegacyInput::TQControllerConst {

inline constexpr int MAX_BUTTON = 17;
inline constexpr int MAX_AXIS = 2; ///< axes from here on have no name of their own for each slot
inline constexpr int JOYSTICK_SLOT_ALL = 0;

/// "joystick button 3" for any joystick, else "joystick 2 button 3".
const std::string& ButtonName(int slot, int button);
/// "joystick 2 axis 0"
const std::string& AxisName(int slot, int axis);

} // namespace TQ_SnowboardGame::LegacyInput::TQControllerConst
