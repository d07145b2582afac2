#pragma once

#include "engine/core/Type.h"

namespace TQ_SnowboardGame::LegacyInput {

enum class eControllerType { Hardware = -1, Joystick, Keyboard, MogaWP8, MogaIOS, Xperia, HID, TVOSRemote, qty };

inline EnumNames DescribeEnum(eControllerType) {
    return NamesInOrder({"Hardware", "Joystick", "Keyboard", "MogaWP8", "MogaIOS", "Xperia", "HID", "TVOSRemote"}, -1);
}

enum class eTouchType { None, Touch, Mouse };
enum class eInputMode { Touchscreen, Devices, Qty };
enum class eGameInputMode { UI, Game, Qty };
enum class eInputNavigation { Up, Down, Left, Right, Qty };

/// Logical keys: 0 to 3 are left, up, right and down; then jump, rear grab, grind, front grab and start.
enum class eKey {
    Action0,
    Action1,
    Action2,
    Action3,
    Action4,
    Action5,
    Action6,
    Action7,
    Action8,
    Action9,
    Action10,
    Action11,
    Action12,
    Action13,
    Action14,
    Action15,
    Action16,
    Qty
};
/// Logical axes: 0 and 1 are the stick, with right and up positive.
enum class eAxis { Axis0, Axis1, Axis2, Axis3, Axis4, Axis5, Axis6, Axis7, Axis8, Axis9, Qty };

/// Travels with each device event, from one listener to the next.
struct eInputEvent {
    eControllerType controllerType = eControllerType::Hardware;
    bool isDirty = false; ///< set by the listener that consumes the event; later ones then skip it
};

} // namespace TQ_SnowboardGame::LegacyInput
