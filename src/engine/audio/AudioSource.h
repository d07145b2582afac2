#pragma once

#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Mixer;
class SpectrumAnalyser;
class Voice;

/// Plays one clip at a time. It keeps its own place in the clip, by unscaled time, so it answers the same with and
/// without a sound device. The device hears of changes at the end of the frame. Deactivation stops it.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    AudioSource();
    ~AudioSource() override;

    void OnActivate() override;
    void OnDeactivate() override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    /// A different clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// Goes on from a pause; otherwise starts from the beginning. Does nothing without a clip or while inactive.
    void Play();
    void Play(std::shared_ptr<AudioClip> clip);
    void Pause();
    void Stop();
    /// False while paused.
    bool IsPlaying() const { return m_state == State::Playing; }
    /// Seconds into the clip.
    float PlayTime() const { return static_cast<float>(m_playTime); }

    float Volume() const { return m_volume; }
    void SetVolume(float volume) { m_volume = Clamp01(volume); }
    /// A factor on the speed of playing.
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch) { m_pitch = pitch; }
    bool IsLooping() const { return m_loop; }
    void SetLooping(bool loop) { m_loop = loop; }
    bool IsMuted() const { return m_mute; }
    void SetMuted(bool mute) { m_mute = mute; }
    void SetPlayOnActivate(bool play) { m_playOnActivate = play; }
    void SetBypassReverb(bool bypass) { m_bypassReverb = bypass; }

    /// Makes the sound come from the object: full up to `minDistance`, fading in a straight line to nothing at
    /// `maxDistance`. Other sources sound the same everywhere.
    void SetPositional(float minDistance, float maxDistance);

    /// The magnitudes of the first channel under a Blackman-Harris window, whatever the volume; zeros unless playing.
    /// `bins` is a power of two in number and spans half the clip's sample rate. A full-scale tone peaks near 0.36.
    void ReadSpectrum(std::span<float> bins);

private:
    friend class AudioSystem;

    enum class State { Stopped, Playing, Paused };

    void Advance(float seconds);
    void Sound(Mixer& mixer);
    void FadeOutVoice();
    float Speed() const;
    std::size_t Frame() const;

    std::shared_ptr<AudioClip> m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    float m_minDistance = 1.0f;
    float m_maxDistance = 500.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_positional = false;
    bool m_playOnActivate = false;
    bool m_bypassReverb = false;

    State m_state = State::Stopped;
    double m_playTime = 0.0;
    std::shared_ptr<Voice> m_voice;
    std::unique_ptr<SpectrumAnalyser> m_analyser;
};
