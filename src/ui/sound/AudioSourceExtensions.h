#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"

namespace TQ_SnowboardGame::UI::AudioSourceExtensions {

/// One flag for all sources: while it is set, no play routine ends.
inline bool hasPaused = false;
inline const bool s_restoredOnReset = Statics::RestoreOnReset(hasPaused);

/// Plays the source and calls back once it has fallen silent for any reason but PauseAudio.
Routine playAudio(Handle<AudioSource> source, std::function<void()> onComplete);
Routine playAudio(Handle<AudioSource> source, std::shared_ptr<AudioClip> clip, std::function<void()> onComplete);
void PauseAudio(AudioSource& source);
void ResumeAudio(AudioSource& source);

} // namespace TQ_SnowboardGame::UI::AudioSourceExtensions
