#pragma once

#include "engine/input/Input.h"
#include "riding/input/InputTypes.h"

namespace TQ_SnowboardGame::UI {

/// Tells the presses that begin after a dialog opens from the keys, pad buttons and stick that were already held when
/// it did, so that the dialog answers only the first: a stick held to steer or a jump held in a run must not answer a
/// question that appears in the middle of it. What was held counts until it has been let go: a key or button up to
/// the frame of its release, since menus act on releases, and the stick until it is back at rest, however it wavers.
///
/// Update has to run in every frame between Start and the last question; the order within a frame does not matter.
class HeldInputFilter {
public:
    /// Takes note of what is held now. Anything that was held at an earlier start is forgotten.
    void Start();
    void Update();

    /// Whether a confirm, cancel or back in this frame may have come from letting go of something held since Start.
    bool IsHeldRelease() const;
    /// Whether a move that way may have come from the stick held since Start.
    bool IsHeld(LegacyInput::eInputNavigation direction) const;

private:
    std::vector<Key> m_keys;
    std::vector<PadButton> m_buttons;
    bool m_isStickHeldSideways = false;
    bool m_isStickHeldUpOrDown = false;
    int m_startFrame = -1;
};

} // namespace TQ_SnowboardGame::UI
