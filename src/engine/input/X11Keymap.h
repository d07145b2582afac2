#pragma once

#include <vector>

#include "engine/input/Input.h"

/// The keys that the X server holds down now, whichever window has them. Empty where the game's window is not on X11.
/// SDL tells of a key held as its window gets the focus back only for the modifiers: any other comes as the server's
/// repeats, the first of which reads as a fresh press. Internal to this folder.
std::vector<Key> X11KeysDown();
