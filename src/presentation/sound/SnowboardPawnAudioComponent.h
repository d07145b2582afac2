#pragma once

#include <array>

#include "presentation/sound/RiderClips.h"
#include "riding/SnowboardPawnComponent.h"

class AudioSource;

namespace TQ_SnowboardGame {

/// The sounds of riding. The hiss of the board, the wind and the spin follow the pawn from frame to frame; the rest
/// answer its events. All are scaled by the sound-effects level that the player had when the pawn was made.
class SnowboardPawnAudioComponent : public SnowboardPawnComponent {
public:
    /// Each has an audio source to itself, so a sound cuts off only the one before it on the same channel.
    enum class Channel {
        Pawn, ///< free for others; while it plays, landings are silent
        Slide,
        Air,
        CarveLeft,
        CarveRight,
        Brake,
        Bail,
        Grind,
        Collision,
        Ground,
        Voice,
        Rotate,
        Jacket,
        Count
    };

    static void Describe(TypeBuilder<SnowboardPawnAudioComponent>& type);

    /// From OnBegin on.
    AudioSource& Source(Channel channel) const;

    void OnGamePause();
    void OnGameResume() { isGamePaused = false; }

    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;

    void OnPawnModeChanged(eSnowboardPawnMode previous, eSnowboardPawnMode current) override;
    void OnPawnDoGrabTrick(SnowboardGrabTrick) override { Play(Channel::Grind, m_clips.SnowboardOnGrab); }
    void OnStartGrind(SnowboardGrindTrick) override { Play(Channel::Grind, m_clips.SnowboardBeginSlide); }
    void OnPawnEjectFromGrind(eGrindEjectDirection) override { Play(Channel::Grind, m_clips.SnowboardEndSlide); }
    void OnPawnSwitchStance(eReorientDirection) override { Play(Channel::Ground, m_clips.SnowboardOnSwitch); }
    void OnPawnBumpedWall(const Contact& contact) override;
    void OnPawnDoJump() override;
    void OnPawnLand() override;

private:
    void CreateAudioSources();
    void LoadAudioRessources();
    /// The pawn may raise events before there are sources.
    bool IsReady() const;
    void Play(Channel channel, const RiderClips::Clip& clip) const;
    void KeepPlaying(Channel channel) const;
    void SetVolume(Channel channel, float volume) const;
    void StopAudio() const;

    float Speed() const { return Length(Pawn()->Body().Velocity()); }
    bool IsLocalPlayers() const;
    void FadeCarving() const;
    void UpdateCarving() const;
    void UpdateBraking() const;
    void UpdateWindAndBoard();
    void UpdateSpin() const;
    void UpdateJacket();

    float carvePitchMinimum = 0.6f, carvePitchMaximum = 1.0f;
    float carveVolumeMinimum = 0.2f, carveVolumeMaximum = 0.6f;
    float brakePitchMinimum = 0.7f, brakePitchMaximum = 1.0f;
    float brakeVolumeMinimum = 0.2f, brakeVolumeMaximum = 1.0f;
    float airVolumeMinimum = 0.2f, airVolumeMaximum = 0.5f;
    float airPitchMinimum = 0.6f, airPitchMaximum = 1.0f;
    float boardVolumeMinimum = 0.5f, boardVolumeMaximum = 1.0f;
    float rotatePitchMinimum = 0.7f, rotatePitchMaximum = 1.0f;
    float rotateVolumeMinimum = 0.2f, rotateVolumeMaximum = 0.7f;
    float minimumAudioDistance = 15.0f, maximumAudioDistance = 100.0f;

    std::array<Handle<AudioSource>, static_cast<std::size_t>(Channel::Count)> m_sources;
    RiderClips m_clips;
    float profileVolume = 1.0f;
    float airAmbientVolumeLerp = 0.0f;
    float airAmbientPitchLerp = 0.0f;
    float boardAmbientVolumeLerp = 0.0f;
    float jacketTurnLerp = 0.0f; ///< trails the steering, so a twist that has been held a while rustles less
    bool isHoldingJump = false;
    bool isHoldingTurn = false;
    bool isGamePaused = false;
    bool playCollisionSound = true;
};

} // namespace TQ_SnowboardGame
