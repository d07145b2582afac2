#pragma once

#include "engine/input/Input.h"
#include "riding/input/InputTypes.h"

namespace TQ_SnowboardGame::UI {

/// Tells the presses that begin after a dialog opens from the keys, pad buttons and stick that were already held when
/// it did, so that the dialog answers only the first: a stick held to steer or a jump held in a run must not answer a
/// question that appears in the middle of it. What was held counts until it has been let go: a key or button up to
/// the frame of its release, since most devices act on releases and a remote's select repeats its press while held,
/// and the stick until it is back at rest, however it wavers.
///
/// Update has to run in every frame between Start and the last question; the order within a frame does not matter.
class HeldInputFilter {
public:
    /// Takes note of what is held now. Anything that was held at an earlier start is forgotten.
    void Start();
    void Update();

    /// Whether a confirm, cancel or back in this frame may have come from what has been held since Start. A key or
    /// button that was not held then and goes down or up in this frame makes it a fresh one, which counts.
    bool IsFromHeld() const;
    /// Whether a move that way may have come from what has been held since Start: the stick, or the key for that way
    /// being let go in this frame, as keypads move on release.
    bool IsHeld(LegacyInput::eInputNavigation direction) const;

private:
    bool IsTracked(Key key) const;
    bool IsTracked(PadButton button) const;
    bool IsAnyFreshUsed() const;

    std::vector<Key> m_keys;
    std::vector<PadButton> m_buttons;
    bool m_isStickHeldSideways = false;
    bool m_isStickHeldUpOrDown = false;
    int m_startFrame = -1;
};

} // namespace TQ_SnowboardGame::UI
