/*
 * Sets up a rider's audio sources, one per channel, and answers the pawn's events with one-off
 * sounds. Creation reads the player's volume; the begin step makes the sources and then gives the
 * continuous channels their clips. Event handlers go through Play(), which ignores calls until the
 * sources exist, while the per-frame update adjusts and restarts the continuous channels. Volumes
 * set through SetVolume() are scaled by the player's level.
 */
#include "presentation/sound/SnowboardPawnAudioComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "riding/SurfaceTags.h"

namespace TQ_SnowboardGame {

namespace {

using enum eSnowboardPawnMode;

constexpr float kHardLandingSpeed = 10.0f; ///< m/s into the ground
constexpr float kCollisionSilence = 2.0f;  ///< seconds after one bump in which no other is heard

} // namespace

void SnowboardPawnAudioComponent::Describe(TypeBuilder<SnowboardPawnAudioComponent>& type) {
    using Self = SnowboardPawnAudioComponent;
    type.Name("TQ_SnowboardGame.SnowboardPawnAudioComponent").Base<SnowboardPawnComponent>();
    type.Field("carvePitchMinimum", &Self::carvePitchMinimum);
    type.Field("carvePitchMaximum", &Self::carvePitchMaximum);
    type.Field("carveVolumeMinimum", &Self::carveVolumeMinimum);
    type.Field("carveVolumeMaximum", &Self::carveVolumeMaximum);
    type.Field("brakePitchMinimum", &Self::brakePitchMinimum);
    type.Field("brakePitchMaximum", &Self::brakePitchMaximum);
    type.Field("brakeVolumeMinimum", &Self::brakeVolumeMinimum);
    type.Field("brakeVolumeMaximum", &Self::brakeVolumeMaximum);
    type.Field("airVolumeMinimum", &Self::airVolumeMinimum);
    type.Field("airVolumeMaximum", &Self::airVolumeMaximum);
    type.Field("airPitchMinimum", &Self::airPitchMinimum);
    type.Field("airPitchMaximum", &Self::airPitchMaximum);
    type.Field("boardVolumeMinimum", &Self::boardVolumeMinimum);
    type.Field("boardVolumeMaximum", &Self::boardVolumeMaximum);
    type.Field("rotatePitchMinimum", &Self::rotatePitchMinimum);
    type.Field("rotatePitchMaximum", &Self::rotatePitchMaximum);
    type.Field("rotateVolumeMinimum", &Self::rotateVolumeMinimum);
    type.Field("rotateVolumeMaximum", &Self::rotateVolumeMaximum);
    type.Field("minimumAudioDistance", &Self::minimumAudioDistance);
    type.Field("maximumAudioDistance", &Self::maximumAudioDistance);
    type.Method("OnGamePause", &Self::OnGamePause);
    type.Method("OnGameResume", &Self::OnGameResume);
}

// Does not test the handle, so callers need IsReady() first. Channel::Count is not a valid
// argument.
AudioSource& SnowboardPawnAudioComponent::Source(Channel channel) const {
    return *m_sources[static_cast<std::size_t>(channel)];
}

// The flag keeps Tick() from starting the riding sounds again straight after they are stopped.
// Resuming just clears it, and Tick() restarts those that still apply; interrupted one-off sounds
// are not resumed.
void SnowboardPawnAudioComponent::OnGamePause() {
    isGamePaused = true;
    StopAudio();
}

// The volume stays at 1 if there is no world info, no main player or no profile of the expected
// type; the cast yields null for a null profile too.
void SnowboardPawnAudioComponent::OnCreate() {
    const TQPlayerInfo* player = WorldInfo() ? WorldInfo()->GetMainPlayer() : nullptr;
    if (const auto* profile = dynamic_cast<const SnowboardPlayerProfile*>(player ? player->SavedProfile() : nullptr))
        profileVolume = SnowboardConst::SOUNDFX_FACTOR[profile->sfxLevel];
}

void SnowboardPawnAudioComponent::OnBegin() {
    // The sources must come first, since loading assigns clips to them.
    CreateAudioSources();
    LoadAudioRessources();
}

void SnowboardPawnAudioComponent::OnPawnModeChanged(eSnowboardPawnMode, eSnowboardPawnMode current) {
    if (!IsReady())
        return;
    if (current == InAir || current == Idle || current == Bailed) {
        Source(Channel::Slide).Stop();
        FadeCarving();
    }
    // One looping channel serves both riding and grinding, so the clip is swapped on a mode
    // change. This does not start it; Tick() does so through KeepPlaying().
    Source(Channel::Slide).SetClip(current == Grinding ? m_clips.SnowboardSlide : m_clips.SnowboardOnLoop);
    if (current == Bailed)
        Play(Channel::Voice,
             Pawn()->bailType == eBailType::Extreme ? m_clips.SnowboardBailHard : m_clips.SnowboardBailSoft);
}

// A bump at 0 s is heard, one at 1.5 s is ignored, and one at 2.5 s is heard again. Ignored bumps
// do not prolong the silence.
void SnowboardPawnAudioComponent::OnPawnBumpedWall(const Contact& contact) {
    if (!playCollisionSound)
        return;
    const bool tree = IsTagged(contact.collider, SurfaceTag::kTree);
    Play(Channel::Collision, tree ? m_clips.SnowboardCollisionTree : m_clips.SnowboardCollisionObject);
    playCollisionSound = false;
    CallAfter(kCollisionSilence, [this] { playCollisionSound = true; });
}

void SnowboardPawnAudioComponent::OnPawnDoJump() {
    if (Pawn()->PawnMode() == Grinding)
        return;
    Play(Channel::Jacket, m_clips.SnowboardJacketJumpRelease);
    Play(Channel::Ground, m_clips.SnowboardOnJump);
}

void SnowboardPawnAudioComponent::OnPawnLand() {
    const eSnowboardPawnMode mode = Pawn()->PawnMode();
    if (!IsReady() || mode == Bailed || mode == Grinding || Source(Channel::Pawn).IsPlaying())
        return;
    const bool hard = Length(Pawn()->Body().Velocity() * Pawn()->GroundHit.normal) > kHardLandingSpeed;
    Play(Channel::Ground, hard ? m_clips.SnowboardLandHard : m_clips.SnowboardLandSoft);
}

void SnowboardPawnAudioComponent::CreateAudioSources() {
    SceneObject& holder = Scenes::Create("Audio Sources", &GetObject());
    for (Handle<AudioSource>& source : m_sources) {
        source = &holder.AddComponent<AudioSource>();
        // The first source, Channel::Pawn, is the one left without positional settings. The array
        // follows the order of the enum, so moving another channel to the front would change which
        // one that is.
        if (&source != &m_sources.front())
            source->SetPositional(minimumAudioDistance, maximumAudioDistance);
    }
    // The other sources play their clip once; carving, braking and spinning last only because
    // KeepPlaying() starts them again.
    Source(Channel::Slide).SetLooping(true);
    Source(Channel::Air).SetLooping(true);
}

// These channels are started by KeepPlaying(), which names no clip, so theirs must be assigned
// beforehand. The other channels get a clip with each Play().
void SnowboardPawnAudioComponent::LoadAudioRessources() {
    m_clips = RiderClips::Load(GetObject());
    Source(Channel::Slide).SetClip(m_clips.SnowboardOnLoop);
    Source(Channel::Air).SetClip(m_clips.SnowboardInAir);
    Source(Channel::CarveLeft).SetClip(m_clips.SnowboardOnSwitch);
    Source(Channel::CarveRight).SetClip(m_clips.SnowboardOnSwitch);
    Source(Channel::Brake).SetClip(m_clips.SnowboardBrake);
    Source(Channel::Rotate).SetClip(m_clips.SnowboardInAirRotate);
}

bool SnowboardPawnAudioComponent::IsReady() const {
    // The sources are filled from front to back, so the last one being there means that all have
    // been made.
    return m_sources.back() && Pawn();
}

void SnowboardPawnAudioComponent::Play(Channel channel, const RiderClips::Clip& clip) const {
    if (!IsReady())
        return;
    // An earlier sound may have left another volume on the channel. A caller that wants a quieter
    // sound must therefore set the volume after Play().
    SetVolume(channel, 1.0f);
    Source(channel).Play(clip);
}

// Leaves a playing source alone, which makes it fit to be called each frame.
void SnowboardPawnAudioComponent::KeepPlaying(Channel channel) const {
    if (!Source(channel).IsPlaying())
        Source(channel).Play();
}

void SnowboardPawnAudioComponent::SetVolume(Channel channel, float volume) const {
    Source(channel).SetVolume(volume * profileVolume);
}

void SnowboardPawnAudioComponent::StopAudio() const {
    for (AudioSource* source : m_sources) {
        // A pause can arrive before OnBegin() has made the sources.
        if (source)
            source->Stop();
    }
}

} // namespace TQ_SnowboardGame
