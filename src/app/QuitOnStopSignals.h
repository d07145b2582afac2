#pragma once

/// A signal that ends a session (see StopSignals) ends the game as closing its window does: at the next frame, which
/// saves the career. A stage that reaches no next frame within a short grace, such as reading a long career on a slow
/// machine, is cut short there, with the status 128 + the signal. That loses nothing that was saved, since every file
/// is written beside its name and renamed into place: a save cut short leaves the last one whole, and the draft is
/// removed at the next start.
namespace QuitOnStopSignals {

/// Call first in main, before any thread starts, so that every thread, SDL's included, leaves these signals to the one
/// that waits for them, and SDL's own handlers never run.
void Start();

} // namespace QuitOnStopSignals
