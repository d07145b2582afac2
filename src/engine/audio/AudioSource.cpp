/*
 * Plays a clip on its own clock and lets a mixer voice follow. Advance moves m_playTime on whether
 * or not there is a voice, and Sound starts a voice or passes it the current settings. Pause and
 * Stop let the voice go, and the next Sound while playing makes a new one from m_playTime. The
 * play time is therefore what decides position, looping and end.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SpectrumAnalyser.h"
#include "engine/audio/Voice.h"

namespace {
constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 4.0f;
/// A sound started between frames is a frame old when the device gets it, and must not lose its attack for that.
constexpr float kAttackSeconds = 0.1f;
/// The frame in which a scene starts its sounds is as long as the load was, and none of that was heard.
constexpr float kLongestFirstFrame = 0.05f; // seconds
} // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Name("Engine.AudioSource").Base<Component>();
    type.Field("clip", &AudioSource::m_clip);
    type.Field("volume", &AudioSource::m_volume);
    type.Field("pitch", &AudioSource::m_pitch);
    type.Field("loop", &AudioSource::m_loop);
    type.Field("mute", &AudioSource::m_mute);
    type.Field("positional", &AudioSource::m_positional);
    type.Field("minDistance", &AudioSource::m_minDistance);
    type.Field("maxDistance", &AudioSource::m_maxDistance);
    type.Field("playOnActivate", &AudioSource::m_playOnActivate);
    type.Field("bypassReverb", &AudioSource::m_bypassReverb);
}

// Defined here, where SpectrumAnalyser and Voice are complete types, as a std::unique_ptr needs to
// destroy what it owns.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::OnActivate() {
    Engine::Get<AudioSystem>().m_sources.push_back(this);
    if (m_playOnActivate)
        Play();
}

void AudioSource::OnDeactivate() {
    Stop();
    std::erase(Engine::Get<AudioSystem>().m_sources, this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again does not disturb it, so Play(clip) can resume a paused source.
    if (clip == m_clip)
        return;
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::Play() {
    if (!m_clip || !IsActive())
        return;
    // A paused source keeps its m_playTime and goes on from there; one that is already playing
    // starts over.
    if (m_state != State::Paused)
        Stop();
    m_state = State::Playing;
}

void AudioSource::Play(std::shared_ptr<AudioClip> clip) {
    SetClip(std::move(clip));
    Play();
}

void AudioSource::Pause() {
    if (!IsPlaying())
        return;
    m_state = State::Paused;
    FadeOutVoice();
}

void AudioSource::Stop() {
    m_state = State::Stopped;
    m_playTime = 0.0;
    FadeOutVoice();
}

void AudioSource::SetPositional(float minDistance, float maxDistance) {
    m_positional = true;
    m_minDistance = minDistance;
    m_maxDistance = maxDistance;
}

void AudioSource::ReadSpectrum(std::span<float> bins) {
    if (!IsPlaying()) {
        std::ranges::fill(bins, 0.0f);
        return;
    }
    if (!m_analyser)
        m_analyser = std::make_unique<SpectrumAnalyser>();
    // Analyses the clip's own samples at the current frame, so volume and mute make no difference.
    m_analyser->Analyse(m_clip, Frame(), bins);
}

void AudioSource::Advance(float seconds) {
    if (!IsPlaying())
        return;
    // Only the first step after a start from 0 is capped: after a load of 2 s, a source at pitch 1
    // stands at 0.05 s, not at 2 s.
    m_playTime += (m_playTime == 0.0 ? std::min(seconds, kLongestFirstFrame) : seconds) * Speed();
    if (m_playTime < m_clip->Length())
        return;
    if (m_loop) {
        // Keeps the overshoot: 2.1 s into a clip of 2 s becomes 0.1 s.
        m_playTime = std::fmod(m_playTime, m_clip->Length());
    } else {
        // The device runs a little behind, so the voice is let go rather than silenced: it plays its last samples.
        m_voice.reset();
        Stop();
    }
}

void AudioSource::Sound(Mixer& mixer) {
    if (!IsPlaying())
        return;
    // Muting only sets the gain to 0, so the voice runs on and is in the right place when the
    // sound returns.
    const VoiceSettings settings{.gain = m_mute ? 0.0f : Clamp01(m_volume),
                                 .pitch = Speed(),
                                 .loop = m_loop,
                                 .positional = m_positional,
                                 .position = GetTransform().Position(),
                                 .minDistance = m_minDistance,
                                 .maxDistance = m_maxDistance,
                                 .reverbSlot = m_bypassReverb ? 0 : mixer.ReverbSlot()};
    // A running voice is not moved to m_playTime. A new one starts at the first frame if less than
    // 0.1 s has passed, otherwise at the current one: a source resumed at 3 s starts at frame
    // 132300 at 44100 Hz.
    if (m_voice)
        m_voice->Apply(settings);
    else
        m_voice = mixer.Start(m_clip, m_playTime < kAttackSeconds ? 0 : Frame(), settings);
}

void AudioSource::FadeOutVoice() {
    if (m_voice)
        m_voice->FadeOut();
    m_voice.reset();
}

float AudioSource::Speed() const {
    // The lower limit keeps time moving forward, so a clip that does not loop does reach its end.
    // NaN is caught first because it would pass through comparisons.
    return std::isnan(m_pitch) ? 1.0f : Clamp(m_pitch, kLowestPitch, kHighestPitch);
}

std::size_t AudioSource::Frame() const {
    const AudioFormat& format = m_clip->Format();
    // Rounding could land on the frame count itself, one past the last frame. The subtraction
    // relies on a clip never being empty, which AudioDecoder::Open ensures.
    return std::min(static_cast<std::size_t>(m_playTime * format.sampleRate), format.frames - 1);
}
