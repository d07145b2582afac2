/*
 * Chooses the camera mode from the rider's state and turns it into the direction in which the
 * camera lies from its origin. UpdateCamMode moves m_mode between following, pipe airs and the
 * closing shots, and GetModeOffsetDirection dispatches on the result. The two closing directions
 * also write offsets and distance into m_tuning, so calling them changes the framing of later
 * frames. Two decisions are carried between calls: isBackward, the side taken by the braking shot,
 * which can hold back the stop shot, and triggerDot, the side of the finish line.
 */
#include "engine/scene/Scenes.h"
#include "framework/players/TQController.h"
#include "framework/players/TQPlayerState.h"
#include "riding/cameras/FinishLine.h"
#include "riding/cameras/Snowboard3rdPersonViewpoint.h"
#include "riding/physics/SnowboardPhysicsComponent.h"

namespace TQ_SnowboardGame {
namespace {

// A pipe air gets the side view when the board points up and it rises this fast, until it falls this fast.
constexpr float kSteepBoardSine = 0.5f;
constexpr float kPipeAirRiseSpeed = 5.0f; ///< m/s
constexpr float kPipeAirFallSpeed = 2.5f; ///< m/s

/// Dropping back down the wall, the camera is lifted clear of it.
constexpr float kPlungeCosine = 0.75f;
// Added to a unit direction, so these are not metres.
constexpr Vector3 kPlungeLift{0.0f, 0.7f, 0.0f};

constexpr float kStandingSpeed = 0.05f; ///< m/s

Vector3 Levelled(Vector3 direction) {
    return Normalized(ProjectOnPlane(direction, kUp));
}

} // namespace

// Makes at most one change of mode per call. A pipe air in Follow takes the first branch even when
// the inner test fails, so the finish is not looked at during it. No branch leaves EndgameStop or
// None; only a change of m_mode from elsewhere does.
void Snowboard3rdPersonViewpoint::UpdateCamMode() {
    const SnowboardPawn& rider = Rider();
    const bool isOnGround = rider.PawnMode() == eSnowboardPawnMode::OnGround;
    if (m_mode == Mode::Follow && rider.PawnMode() == eSnowboardPawnMode::InAir && rider.inAirFromHalfpipe) {
        // A sine of 0.5 is a board 30 degrees off level, and the absolute value accepts a nose
        // pointing down as well as up.
        if (std::abs(rider.GetTransform().Forward().y) > kSteepBoardSine && RiderVelocity().y > kPipeAirRiseSpeed)
            m_mode = Mode::Halfpipe;
    } else if (m_mode == Mode::HalfpipeFalling && isOnGround) {
        m_mode = Mode::Follow;
    } else if (m_mode == Mode::Halfpipe) {
        // Around the top of the air the vertical speed passes through 0, which is why the side
        // view holds until -2.5 m/s. Falling is tested before landing, so touching down at -3 m/s
        // passes through HalfpipeFalling and reaches Follow on the next call.
        if (RiderVelocity().y < -kPipeAirFallSpeed)
            m_mode = Mode::HalfpipeFalling;
        else if (isOnGround)
            m_mode = Mode::Follow;
    } else if (m_mode != Mode::EndgameStop && m_mode != Mode::None) {
        UpdateEndgameMode();
    }
}

void Snowboard3rdPersonViewpoint::UpdateEndgameMode() {
    const TQPlayerState* player = Rider().Controller() ? Rider().Controller()->PlayerState() : nullptr;
    if (!player || !player->hasFinished)
        return;
    // A rider who stands still while isBackward is set stays in EndgameBrake, whose direction
    // works isBackward out again at each call.
    if (RiderSpeed() > kStandingSpeed) {
        m_mode = Mode::EndgameBrake;
    } else if (!isBackward) {
        // Called for what it writes to m_tuning; the direction is dropped.
        if (SeesRidersLeftSide())
            EndgameStopDirection();
        m_mode = Mode::EndgameStop;
    }
}

// A camera that looks towards the rider's right stands on the left. With right at (1, 0, 0) and a
// view along (0.6, 0, 0.8) the dot is 0.6, so the left side is seen; exactly 0 counts as left too.
bool Snowboard3rdPersonViewpoint::SeesRidersLeftSide() const {
    return Dot(Rider().GetTransform().Right(), GetTransform().Forward()) >= 0.0f;
}

Vector3 Snowboard3rdPersonViewpoint::GetModeOffsetDirection() {
    switch (m_mode) {
    case Mode::Follow: return FollowDirection();
    case Mode::Halfpipe: return HalfpipeDirection();
    // Trails the path of the fall: a velocity of (0, -4, 3) puts the camera along (0, 0.8, -0.6),
    // above and behind.
    case Mode::HalfpipeFalling: return -Normalized(RiderVelocity());
    case Mode::EndgameBrake: return EndgameBrakeDirection();
    case Mode::EndgameStop: return EndgameStopDirection();
    default: return kZero;
    }
}

Vector3 Snowboard3rdPersonViewpoint::FollowDirection() {
    const SnowboardPawn& rider = Rider();
    const Vector3 look = Normalized(rider.GetLookVector());
    // Without a look direction the board's own heading decides what is behind.
    const Vector3 behind = look == kZero ? -rider.GetTransform().Forward() : -look;
    const Vector3 level = Levelled(behind);

    // A positive y puts the camera above the rider, looking down. The limit is eased because the
    // two may differ, and crossing the level would otherwise make a clamped camera jump.
    const float limit = behind.y > 0.0f ? m_tuning.cameraAngleDownLimit : m_tuning.cameraAngleUpLimit;
    realAngleLimit.Towards(limit, m_tuning.cameraAngleSmoothTime);
    const float pitch = Angle(level, behind);
    // Cuts the pitch back to the limit: at 50 degrees with a limit of 40 the share is 0.8, which
    // leaves 40.
    const Vector3 direction =
        pitch > realAngleLimit.value ? Slerp(level, behind, realAngleLimit.value / pitch) : behind;

    // A cosine of 0.75 means travelling within about 41 degrees of straight down.
    const bool isPlunging = rider.OnHalfpipeRecently() && Dot(kDown, Normalized(RiderVelocity())) >= kPlungeCosine;
    return isPlunging ? direction + kPlungeLift : direction;
}

/// Along the lip, from the end that the rider is moving away from.
Vector3 Snowboard3rdPersonViewpoint::HalfpipeDirection() const {
    // The cross product with up is level and at right angles to the guide normal, so it runs along
    // the lip, but its sign is arbitrary until compared with the velocity.
    const Vector3 alongLip = Normalized(Cross(Rider().PhysicsComponent().GetHalfpipeGuideNormal(), kUp));
    return Dot(alongLip, RiderVelocity()) > 0.0f ? -alongLip : alongLip;
}

/// Stays on the side of the rider that it already sees.
Vector3 Snowboard3rdPersonViewpoint::EndgameBrakeDirection() {
    Vector3 origin = m_tuning.EndGameOrigin();
    // The offset is mirrored to suit the side of the finish: a positive side negates z, a negative
    // one keeps it.
    origin.z *= -Sign(SideOfFinishLine());
    Vector3 lookTarget = m_tuning.lookTargetOffset;
    lookTarget.y = m_tuning.endGameLookTargetYOffset;

    isBackward = !SeesRidersLeftSide();
    if (isBackward) {
        origin = m_tuning.EndGameStopOrigin();
        lookTarget = m_tuning.EndGameStopLookTarget();
    }

    // The share of the remaining gap closed by this call: a smooth of 2 and a frame of 0.02 s give
    // 4%. The results go back into m_tuning, so the next call continues from there.
    const float share = m_tuning.endGameCameraSmooth * Time::Delta();
    m_tuning.originOffset = Lerp(m_tuning.originOffset, origin, share);
    m_tuning.lookTargetOffset = Lerp(m_tuning.lookTargetOffset, lookTarget, share);
    m_tuning.followDistance = m_tuning.endGameFollowDistance;

    const Vector3 right = Levelled(Rider().GetTransform().Right());
    return isBackward ? right : -right;
}

Vector3 Snowboard3rdPersonViewpoint::EndgameStopDirection() {
    // With isBackward set, the braking shot was already easing towards these same stop offsets, so
    // only the distance and the side remain to be applied.
    if (!isBackward) {
        m_tuning.originOffset = m_tuning.EndGameStopOrigin();
        m_tuning.lookTargetOffset = Lerp(m_tuning.lookTargetOffset, m_tuning.EndGameStopLookTarget(),
                                         m_tuning.endGameStopCameraSmooth * Time::Delta());
    }
    m_tuning.followDistance = m_tuning.endGameStopFollowDistance;
    return Levelled(Rider().GetTransform().Right());
}

/// Decided once; 0 on a track without a finish line.
float Snowboard3rdPersonViewpoint::SideOfFinishLine() {
    if (triggerDot)
        return *triggerDot;
    // Stored before the search, so a track without a finish line is searched only once.
    triggerDot = 0.0f;
    if (const FinishLine* finish = Scenes::FindComponent<FinishLine>()) {
        const Transform& line = finish->FinishTransform();
        const Vector3 toCamera = Normalized(GetTransform().Position() - line.Position());
        // Positive when the camera is to the line's right. Height is dropped after normalising, so
        // a camera high above the line gives a smaller value, but the sign is what
        // EndgameBrakeDirection uses.
        triggerDot = Dot(ProjectOnPlane(toCamera, kUp), line.Right());
        Log::Info("{}", *triggerDot);
    }
    return *triggerDot;
}

} // namespace TQ_SnowboardGame
