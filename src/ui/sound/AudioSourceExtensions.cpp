/*
 * Plays a source as a routine that waits for its end, with a shared flag to tell a pause from an
 * ending.
 */
#include "ui/sound/AudioSourceExtensions.h"

namespace TQ_SnowboardGame::UI::AudioSourceExtensions {

Routine playAudio(Handle<AudioSource> source, std::function<void()> onComplete) {
    return playAudio(source, source->Clip(), std::move(onComplete));
}

Routine playAudio(Handle<AudioSource> source, std::shared_ptr<AudioClip> clip, std::function<void()> onComplete) {
    source->SetClip(std::move(clip));
    ResumeAudio(*source);
    // A paused source is not playing either, so the flag keeps the wait alive. A destroyed source
    // ends it, and onComplete still runs.
    while (source && (source->IsPlaying() || hasPaused))
        co_await Wait::NextFrame();
    if (onComplete)
        onComplete();
}

void PauseAudio(AudioSource& source) {
    hasPaused = true;
    source.Pause();
}

void ResumeAudio(AudioSource& source) {
    hasPaused = false;
    source.Play();
}

} // namespace TQ_SnowboardGame::UI::AudioSourceExtensions
