#pragma once

#include <memory>

class ClipSet;

/// Bakes the key stances of Riders/Moves into clips for the rider's skeleton. That file has:
///
///     "stances": {"ride": {"hips": [0, 0.8, 0], ...}, "tuck": {...}},
///     "clips": {
///       "ride_tuck": "ride tuck*0.8",                                 // one stance, held
///       "bump": {"keys": [[0, "ride"], [0.1, "ride jolt"], [0.4, "ride"]], "loop": false, "onSnow": false},
///       "menu_bump": {"like": "bump", "add": "atEase"}                // another clip with more laid over it
///     }
std::shared_ptr<ClipSet> BuildRiderClips();
