/*
 * Plays a sound as a coroutine, in three layers. The download form decodes a clip, the clip form
 * puts it on the source, and the source form starts it and then looks once a frame whether it has
 * ended. They share the static pause flag, which keeps the waiting loops alive.
 */
#include "framework/utilities/TQAudioSourceExtensions.h"

namespace TQPlugin::TQAudio {
namespace {

std::shared_ptr<AudioClip> DecodeDownload(const std::optional<HttpResponse>& download) {
    std::shared_ptr<AudioClip> clip;
    if (download)
        Log::Guard([&] { clip = std::make_shared<AudioClip>("download", download->text); });
    return clip;
}

} // namespace

Routine TQAudioSourceExtensions::playAudio(Handle<AudioSource> source, Callback onComplete) {
    ResumeAudio(*source);
    // The handle is tested again after each wait, so a source that goes away in the meantime ends
    // the loop, and the callback still runs. Without `hasPaused`, a pause would count as the end.
    while (source && (source->IsPlaying() || hasPaused))
        co_await Wait::NextFrame();
    if (onComplete)
        onComplete();
}

Routine TQAudioSourceExtensions::playAudio(Handle<AudioSource> source, std::shared_ptr<AudioClip> clip,
                                           Callback onComplete) {
    source->SetClip(std::move(clip));
    const Routine playing = playAudio(source, std::move(onComplete));
    co_await playing;
}

Routine TQAudioSourceExtensions::playAudio(Handle<AudioSource> source, std::optional<HttpResponse> download,
                                           Callback onComplete) {
    if (std::shared_ptr<AudioClip> clip = DecodeDownload(download)) {
        const Routine playing = playAudio(source, std::move(clip), std::move(onComplete));
        co_await playing;
        co_return;
    }
    // Lifts the pause here too, as ResumeAudio does on the path with a clip.
    hasPaused = false;
    co_await Wait::NextFrame();
    if (onComplete)
        onComplete();
}

void TQAudioSourceExtensions::PauseAudio(AudioSource& source) {
    hasPaused = true;
    source.Pause();
}

void TQAudioSourceExtensions::ResumeAudio(AudioSource& source) {
    hasPaused = false;
    source.Play();
}

} // namespace TQPlugin::TQAudio
