/*
 * Drives the sources in two steps a frame. BeginFrame moves the mixer on and then each source's
 * own place in its clip, and AfterLateTick hands the sources to the mixer. While paused the
 * sources stand still but the mixer goes on, so fades can finish.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/audio/AudioSource.h"

void AudioSystem::BeginFrame() {
    if (m_mixer)
        m_mixer->Advance(Time::UnscaledDelta());
    if (m_paused)
        return;
    for (AudioSource* source : m_sources)
        source->Advance(Time::UnscaledDelta());
}

void AudioSystem::AfterLateTick() {
    if (!m_mixer || m_paused)
        return;
    PlaceListener();
    for (AudioSource* source : m_sources)
        source->Sound(*m_mixer);
}

bool AudioSystem::Open(Mixer::Output output) {
    FadeOutVoices();
    // The old device goes before the new one opens, because its destructor leaves no context
    // current.
    m_mixer.reset();
    m_mixer = Mixer::Open(output);
    return m_mixer != nullptr;
}

void AudioSystem::SetPaused(bool paused) {
    m_paused = paused;
    if (paused)
        FadeOutVoices();
}

void AudioSystem::FadeOutVoices() {
    for (AudioSource* source : m_sources)
        source->FadeOutVoice();
}

void AudioSystem::PlaceListener() {
    float reverb = 0.0f;
    if (!m_listeners.empty()) {
        const Transform& listener = m_listeners.back()->GetTransform();
        m_mixer->SetListener(listener.Position(), listener.Rotation());
        // The strongest zone counts; zones do not add up.
        for (const AudioReverbZone* zone : m_zones)
            reverb = std::max(reverb, zone->StrengthAt(listener.Position()));
    }
    m_mixer->SetReverb(reverb);
}
