#pragma once

#include <cstdint>
#include <vector>

/// Where the sound goes. Until something is opened it goes nowhere, and sources keep time all the same.
namespace Audio {

inline constexpr int kLoopbackRate = 44100; ///< frames a second

/// Without a working sound device this logs a warning, and the game goes on in silence.
void OpenSpeakers();
/// From now on every frame mixes as much sound as it lasted into a recording. False when the mixer cannot start.
bool OpenLoopback();
/// What the loopback has mixed since the last call: left and right samples in turn.
std::vector<std::int16_t> TakeRecording();

/// Holds every source where it is. They still count as playing.
void SetPaused(bool paused);
bool IsPaused();

} // namespace Audio
