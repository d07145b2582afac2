#pragma once

#include "engine/core/Reflection.h"

class GuiControl;

enum class GuiPointerEvent {
    NoChange,   ///< held still
    Press,      ///< went down on the control
    Release,    ///< went up on it after a drag, or while still moving
    Tap,        ///< went up on it without one
    Move,       ///< a mouse moved over it with no button down
    MoveOff,    ///< left it, held or not
    ReleaseOff, ///< went up elsewhere, or the press was taken away by a lock or by hiding the control
    Drag,       ///< moved while held
};
EnumNames DescribeEnum(GuiPointerEvent);

/// A finger or the mouse, as a control sees it. Positions are screen pixels from the bottom left.
struct GuiPointer {
    GuiPointerEvent event = GuiPointerEvent::NoChange;
    Vector2 position;
    Vector2 pressPosition;
    Handle<GuiControl> target;
    /// On a release: it went up while moving sideways, as a swipe does (Gui::SetFlickDistance), and so pressed nothing.
    bool flicked = false;
};
