#pragma once

#include <optional>

#include "ingame/touch/StickShaping.h"

struct Touch;

namespace TQ_SnowboardGame::UI {

struct TouchControls;

/// Follows the finger that steers. It must begin on the stick's half of the screen and come near the stick; from then
/// on it holds the stick wherever it goes. A floating stick comes to the finger instead.
class TouchStick {
public:
    /// Moves the knob, and gives what the stick asks for in this frame. An inert stick keeps its finger but asks for
    /// nothing.
    const StickInput& Update(const TouchControls& controls, const StickShaping& shaping, bool isInert);

    bool isStickLock = true; ///< false lets it float

private:
    /// Null when no finger is tracked.
    const Touch* TrackFinger();
    void reset_stick(const TouchControls& controls);
    void FloatTo(const TouchControls& controls, Vector2 screen);

    std::optional<int> currentFingerId;
    bool m_isHeld = false;
    bool stickDirty = true; ///< it may be away from its stored place
    StickInput m_input;
};

} // namespace TQ_SnowboardGame::UI
