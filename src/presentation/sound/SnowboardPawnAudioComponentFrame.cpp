/*
 * Updates the riding sounds each frame from the pawn's speed, steering, braking and spin. On the
 * ground the tick keeps the board's hiss going and updates carving and braking; wind, board and
 * spin levels are updated in other modes too. A pause skips all of these but not the jacket, whose
 * sounds follow the steering and the preparation of a jump. Inputs are turned into pitch and
 * volume by clamping them to the component's ranges.
 */
#include "presentation/sound/SnowboardPawnAudioComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "framework/players/TQController.h"
#include "framework/players/TQPlayerInfo.h"
#include "riding/physics/SnowboardPhysicsComponent.h"

namespace TQ_SnowboardGame {

namespace {

using enum eSnowboardPawnMode;

constexpr float velocityToGroundMaximumDotProduct = 0.1f; ///< the gentlest carve that is heard
constexpr float kGentlestBrake = 0.15f;
// Where each level reaches its top: m/s, and radians a second.
constexpr float velocityBrakeMaximumThreshold = 20.0f;
constexpr float velocityAirMaximumTreshold = 30.0f;
constexpr float angularVelocityPitchThreshold = 4.0f;
constexpr float angularVelocityVolumeThreshold = 8.0f;

constexpr float kCentredTwist = 0.1f;
constexpr float kRustlingSteer = 0.3f;

// The height is dropped after normalising, so a steep direction comes out shorter than 1: (3, 4,
// 0) gives (0.6, 0, 0). Carving down a steep slope thus counts for less.
Vector3 Level(Vector3 direction) {
    return Normalized(direction) * Vector3(1.0f, 0.0f, 1.0f);
}

} // namespace

void SnowboardPawnAudioComponent::Tick() {
    if (!IsReady())
        return;
    if (!isGamePaused) {
        const SnowboardPawn& pawn = *Pawn();
        if (pawn.recoveringFromBail) {
            FadeCarving();
        } else if (pawn.PawnMode() == OnGround) {
            KeepPlaying(Channel::Slide);
            // The wind is started just for a local player's rider. Being a loop, it carries on
            // when the rider leaves the ground.
            if (IsLocalPlayers())
                KeepPlaying(Channel::Air);
            UpdateCarving();
            UpdateBraking();
        }
        UpdateWindAndBoard();
        UpdateSpin();
    }
    UpdateJacket();
}

bool SnowboardPawnAudioComponent::IsLocalPlayers() const {
    const TQController* controller = Pawn()->Controller();
    return controller && controller->PlayerInfo() && controller->PlayerInfo()->IsLocal();
}

// The fade is faster at speed: at 10 m/s and a 0.02 s frame the factor is 0.2, taking 0.5 to 0.4,
// while at a standstill nothing fades. The volume read back already includes the player's level,
// so going through SetVolume() would apply it twice.
void SnowboardPawnAudioComponent::FadeCarving() const {
    for (const Channel channel : {Channel::CarveLeft, Channel::CarveRight})
        Source(channel).SetVolume(Lerp(Source(channel).Volume(), 0.0f, Speed() * Time::Delta()));
}

void SnowboardPawnAudioComponent::UpdateCarving() const {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    // The camera trails the rider, so motion across its view means a turn.
    const float carve =
        Dot(Level(Pawn()->PhysicsComponent().GetVelocityVectorAlongSurface()), Level(camera->GetTransform().Right()));
    if (carve == 0.0f)
        return;
    // Motion towards the camera's right plays on the left channel, and the reverse. With a channel
    // for each side, a change of direction does not cut off the previous carve.
    const Channel channel = carve > 0.0f ? Channel::CarveLeft : Channel::CarveRight;
    const float strength = std::abs(carve);
    SetVolume(channel, Clamp(strength, carveVolumeMinimum, carveVolumeMaximum));
    // With the default range, a strength of 0.9 maps to 0.75, and anything up to 0.84 stays at the
    // lowest pitch, 0.6.
    Source(channel).SetPitch(
        Clamp(InverseLerp(carvePitchMinimum, carvePitchMaximum, strength), carvePitchMinimum, carvePitchMaximum));
    if (strength >= velocityToGroundMaximumDotProduct)
        KeepPlaying(channel);
}

void SnowboardPawnAudioComponent::UpdateBraking() const {
    const float brake = Pawn()->GetBrakeInput();
    Source(Channel::Brake).SetPitch(Clamp(brake, brakePitchMinimum, brakePitchMaximum));
    // Pitch follows the brake input but volume follows speed: 10 m/s gives 0.5, 20 m/s or more
    // gives 1, and below 4 m/s it stays at 0.2.
    SetVolume(Channel::Brake, Clamp(Speed() / velocityBrakeMaximumThreshold, brakeVolumeMinimum, brakeVolumeMaximum));
    if (brake > kGentlestBrake)
        KeepPlaying(Channel::Brake);
}

// Each level moves towards its goal by the frame time's share of the gap, about 1/60 at 60 frames
// a second, so it takes seconds to settle. The levels start at 0 and so fade in. At 15 m/s the
// pace is 0.5, and the goals are 0.5 for wind volume, 0.6 for wind pitch and 0.5 for the board.
void SnowboardPawnAudioComponent::UpdateWindAndBoard() {
    const float pace = Speed() / velocityAirMaximumTreshold;
    const float delta = Time::Delta();
    airAmbientVolumeLerp = Lerp(airAmbientVolumeLerp, Clamp(pace * 2.0f, airVolumeMinimum, airVolumeMaximum), delta);
    airAmbientPitchLerp = Lerp(airAmbientPitchLerp, Clamp(pace, airPitchMinimum, airPitchMaximum), delta);
    boardAmbientVolumeLerp = Lerp(boardAmbientVolumeLerp, Clamp(pace, boardVolumeMinimum, boardVolumeMaximum), delta);

    SetVolume(Channel::Air, airAmbientVolumeLerp);
    Source(Channel::Air).SetPitch(airAmbientPitchLerp);
    SetVolume(Channel::Slide, boardAmbientVolumeLerp);
    // Tick() starts this channel itself only on the ground, so the grinding clip has to be started
    // here.
    if (Pawn()->PawnMode() == Grinding)
        KeepPlaying(Channel::Slide);
}

void SnowboardPawnAudioComponent::UpdateSpin() const {
    AudioSource& source = Source(Channel::Rotate);
    if (Pawn()->PawnMode() != InAir) {
        source.Stop();
        return;
    }
    const float spin = Length(Pawn()->Body().AngularVelocity());
    // Pitch tops out before volume: 4 rad/s already gives pitch 1 but volume 0.5, which reaches
    // its limit of 0.7 at 5.6 rad/s.
    source.SetPitch(Clamp(spin / angularVelocityPitchThreshold, rotatePitchMinimum, rotatePitchMaximum));
    SetVolume(Channel::Rotate, Clamp(spin / angularVelocityVolumeThreshold, rotateVolumeMinimum, rotateVolumeMaximum));
    KeepPlaying(Channel::Rotate);
}

void SnowboardPawnAudioComponent::UpdateJacket() {
    const SnowboardPawn& pawn = *Pawn();
    const float twist = Clamp(2.0f * pawn.GetSteerInput(), -1.0f, 1.0f);
    // The trailing value still leans the other way by more than 0.1: a twist of 1 with a trail of
    // -0.3 gives -0.3. The turn then counts as a new one and may rustle again.
    const bool reversed = Sign(twist) * jacketTurnLerp < -kCentredTwist;
    if (std::abs(twist) < kCentredTwist || reversed) {
        isHoldingTurn = false;
        jacketTurnLerp = 0.0f;
    } else {
        jacketTurnLerp = Lerp(jacketTurnLerp, twist, Time::Delta());
    }

    const eSnowboardPawnMode mode = pawn.PawnMode();
    if (!pawn.preparingToJump) {
        isHoldingJump = false;
    } else if (!isHoldingJump) {
        // A jump prepared in the air, on a rail or after a bail is not taken up yet; the test is
        // repeated each frame until the mode allows it.
        isHoldingJump = mode != InAir && mode != Bailed && mode != Grinding;
        if (isHoldingJump)
            Play(Channel::Jacket, m_clips.SnowboardJacketJumpHold);
    } else if (!isHoldingTurn && !Source(Channel::Jacket).IsPlaying() &&
               std::abs(pawn.GetSteerInput()) > kRustlingSteer) {
        // One rustle per turn: the flag stays set until the steering is centred or reversed. The
        // branch also waits for the hold sound to end, as both share the jacket channel.
        isHoldingTurn = true;
        Play(Channel::Jacket, m_clips.SnowboardJacketJumpTurn);
        // This has to follow Play(), which resets the volume to 1. A trail of 0.25 gives 0.75.
        SetVolume(Channel::Jacket, 1.0f - std::abs(jacketTurnLerp));
    }
}

} // namespace TQ_SnowboardGame
