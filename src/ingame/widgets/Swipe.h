#pragma once

#include "engine/gui/GuiPointer.h"

namespace TQ_SnowboardGame::UI {

inline constexpr float MIN_SWIPE_DELTA = 10.0f; ///< screen pixels

enum class Swipe { None, Left, Right };

/// Of a pointer that has just gone up. A swipe straight up or down counts as one to the right.
inline Swipe SwipeOf(const GuiPointer& pointer) {
    const Vector2 way = pointer.position - pointer.pressPosition;
    if (Length(way) <= MIN_SWIPE_DELTA)
        return Swipe::None;
    return way.x < 0.0f ? Swipe::Left : Swipe::Right;
}

} // namespace TQ_SnowboardGame::UI
