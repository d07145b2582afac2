#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/net/Http.h"

namespace TQPlugin::TQAudio {

/// Routines that play a sound and call back when it has ended. `onComplete` may be empty.
///
/// There is one pause for all sources: PauseAudio holds every routine, and ResumeAudio or a new routine lets all go on.
class TQAudioSourceExtensions {
public:
    using Callback = std::function<void()>;

    static Routine playAudio(Handle<AudioSource> source, Callback onComplete);
    static Routine playAudio(Handle<AudioSource> source, std::shared_ptr<AudioClip> clip, Callback onComplete);
    /// Plays a downloaded sound file. Without one that can be played, it completes a frame later.
    static Routine playAudio(Handle<AudioSource> source, std::optional<HttpResponse> download, Callback onComplete);

    static void PauseAudio(AudioSource& source);
    static void ResumeAudio(AudioSource& source);

private:
    static inline bool hasPaused = false;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(hasPaused);
};

} // namespace TQPlugin::TQAudio
