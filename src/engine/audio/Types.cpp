/*
 * Makes the audio components known through a single call to RegisterTypes.
 */
#include "engine/audio/Types.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/audio/AudioSource.h"

void RegisterAudioTypes() {
    RegisterTypes<AudioListener, AudioReverbZone, AudioSource>();
}
