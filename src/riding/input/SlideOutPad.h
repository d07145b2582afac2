#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace TQ_SnowboardGame::LegacyInput {

/// What a phone with a slide-out pad reports of it. As it starts, it describes a machine whose keys are always at hand
/// and that has no second touch surface.
struct SlideOutPad {
    enum class Position { Unknown, Open, Closed };

    static SlideOutPad& Current() {
        static SlideOutPad pad;
        return pad;
    }

    Position navigationHidden = Position::Open;
    bool isTouchSurfaceEnabled = false;
    Vector2 touchSurfaceSize;
    std::vector<Vector2> touches; ///< from the surface's top left
};

} // namespace TQ_SnowboardGame::LegacyInput
