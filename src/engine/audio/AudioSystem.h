#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Engine.h"

class AudioListener;
class AudioReverbZone;
class AudioSource;

/// Moves the active sources on in time, and hands them to the mixer if there is one.
class AudioSystem : public System {
public:
    void BeginFrame() override;
    void AfterLateTick() override;

    /// Replaces the mixer; what was playing goes on in the new one.
    bool Open(Mixer::Output output);
    Mixer* GetMixer() const { return m_mixer.get(); }

    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }

private:
    friend class AudioListener;
    friend class AudioReverbZone;
    friend class AudioSource;

    void FadeOutVoices();
    void PlaceListener();

    std::unique_ptr<Mixer> m_mixer;
    std::vector<AudioSource*> m_sources;
    std::vector<AudioListener*> m_listeners;
    std::vector<AudioReverbZone*> m_zones;
    bool m_paused = false;
};
