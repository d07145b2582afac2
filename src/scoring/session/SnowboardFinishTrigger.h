#pragma once

#include "framework/session/TQFrameworkBehaviour.h"
#include "gamedata/Namespace.h"
#include "riding/cameras/FinishLine.h"

class AudioSource;

namespace TQ_SnowboardGame {

/// The finish line, and the sound of the crowd there. The sound is silent until the countdown is over.
class SnowboardFinishTrigger : public TQFrameworkBehaviour, public FinishLine {
public:
    static void Describe(TypeBuilder<SnowboardFinishTrigger>& type);

    /// The first that was activated in the level. Warns and gives null when there is none.
    static SnowboardFinishTrigger* GetInstance();

    void OnCreate() override;
    void OnActivate() override;
    void Tick() override;
    void OnVolumeEnter(Collider& other) override;
    const Transform& FinishTransform() const override { return GetTransform(); }

private:
    void OnGamePause();
    void OnGameResume();

    Handle<AudioSource> m_endAudioSource;
};

} // namespace TQ_SnowboardGame
