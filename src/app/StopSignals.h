#pragma once

/// SIGTERM and SIGINT end the game as closing its window does: at the next frame, which saves the career. A stage that
/// reaches no next frame within a short grace, such as reading a long career on a slow machine, is cut short there.
/// That loses nothing that was saved, since every file is written beside its name and renamed into place: a save cut
/// short leaves the last one whole, and the draft is removed at the next start.
namespace StopSignals {

/// Call first in main, before any thread starts, so that every thread leaves these signals to the one that waits for
/// them. A signal that the game was started ignoring, as a background job is SIGINT, stays ignored.
void Watch();

} // namespace StopSignals
