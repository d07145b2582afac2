/*
 * Forwards the public audio calls to the engine's AudioSystem, which holds the mixer and the
 * paused state; nothing is kept here.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace Audio {

void OpenSpeakers() {
    if (!Engine::Get<AudioSystem>().Open(Mixer::Output::Speakers))
        Log::Warning("No sound device could be opened; the game will be silent.");
}

bool OpenLoopback() {
    return Engine::Get<AudioSystem>().Open(Mixer::Output::Loopback);
}

std::vector<std::int16_t> TakeRecording() {
    // There may be no mixer, in which case the recording is simply empty.
    Mixer* mixer = Engine::Get<AudioSystem>().GetMixer();
    return mixer ? mixer->TakeRecording() : std::vector<std::int16_t>();
}

void SetPaused(bool paused) {
    Engine::Get<AudioSystem>().SetPaused(paused);
}

bool IsPaused() {
    return Engine::Get<AudioSystem>().IsPaused();
}

} // namespace Audio
