/*
 * Places the follow camera around the rider and works out its field of view. An update picks the
 * mode, builds a position from an origin above the rider plus an eased direction and distance,
 * lifts it clear of the snow, aims it, and sidesteps walls. MoveTo then either sets the pose or,
 * during a touch, drives the rigid body towards it. Several getters on this path advance eased
 * state as they compute, so the number and order of their calls matter. Activation seeds that
 * state before it runs the first update. Without a rider, the object's present pose is returned.
 */
#include "riding/cameras/Snowboard3rdPersonViewpoint.h"

#include "engine/render/Gizmos.h"

namespace TQ_SnowboardGame {
namespace {

constexpr float kStepInFrontOfObstacle = 0.5f; ///< m
/// Snow is looked for from this far above the camera, in case the camera is already under it.
constexpr float kSnowProbeHeight = 6.0f;
// About 3 mm of travel.
constexpr float kShortestProbedMoveSquared = 0.00001f; ///< m²

/// Floors are the snow clearance's business, and there is no stepping sideways from a wall straight ahead.
bool IsSideWall(const RayHit& hit, Vector3 viewDirection) {
    // A normal within about 32° of straight up counts as floor. One within about 41° of pointing
    // back at the camera counts as a wall straight ahead.
    return hit.distance > 0.0f && Dot(hit.normal, kUp) < 0.85f && Dot(hit.normal, viewDirection) > -0.75f;
}

} // namespace

void Snowboard3rdPersonViewpoint::Describe(TypeBuilder<Snowboard3rdPersonViewpoint>& type) {
    type.Name("TQ_SnowboardGame.Snowboard3rdPersonViewpoint").Base<TQPawnViewpoint>();
    type.Field("tuning", &Snowboard3rdPersonViewpoint::m_tuning);
}

void Snowboard3rdPersonViewpoint::HardResetViewpoint() {
    if (!TargetPawn())
        return;
    // Cleared first, so that OnBecomeActive treats this as a first activation and looks for
    // obstacles again.
    didActivateOnce = false;
    GetTransform().SetPose(Rider().GetTransform().Position(), Rider().GetTransform().Rotation());
    OnBecomeActive();
}

TQCameraViewpointInfo Snowboard3rdPersonViewpoint::OnBecomeActive() {
    lastFOV = baseFieldOfView;
    if (!TargetPawn())
        return ViewFromHere(lastFOV);

    // These must be seeded before GetOrigin and GetOffsetDirection run below, or the camera would
    // ease in from values left by its last use.
    realOriginWorldYOffset = {m_tuning.originWorldYOffset};
    realFollowDistance = {m_tuning.followDistance};
    m_snowLift = {};
    m_smoothCollisionOffset = m_lastCollisionErrorOffset = {};
    previousOffsetDirection = GetModeOffsetDirection();
    if (!didActivateOnce)
        previousOffsetDirection *= m_tuning.firstTimeActiveOffsetMultiplicator;

    Transform& transform = GetTransform();
    const Vector3 origin = GetOrigin();
    lastPosition = origin + GetOffsetDirection() * m_tuning.followDistance;
    // FindObstruction measures to this object's own position, so the pose has to be set before the
    // check.
    transform.SetPose(lastPosition, Rider().GetTransform().Rotation());
    if (const std::optional<RayHit> obstacle = didActivateOnce ? std::nullopt : FindObstruction()) {
        Log::Info("The follow camera starts in front of ({}, {}, {})", obstacle->point.x, obstacle->point.y,
                  obstacle->point.z);
        const Vector3 awayFromRider = Normalized(transform.Position() - Rider().GetSmoothedCenterOfMass());
        transform.SetPosition(obstacle->point - awayFromRider * kStepInFrontOfObstacle);
    }
    didActivateOnce = true;
    return UpdateViewInfo();
}

TQCameraViewpointInfo Snowboard3rdPersonViewpoint::UpdateViewInfo() {
    if (!TargetPawn())
        return ViewFromHere(lastFOV);

    UpdateCamMode();
    // The view changes by a fixed step per update, not per second, so without this test it would
    // go on widening while the game is paused.
    if (Time::Scale() > 0.0f)
        lastFOV = GetFOV();
    if (Rider().inAirFromHalfpipe)
        m_lastHalfpipeAirTime = Time::Now();

    // The lift comes before the aim, so the camera still looks at its target from the raised
    // place. The sidestep comes after it and therefore shifts the view without turning it.
    const Vector3 position = KeepAboveSnow(GetPosition());
    const Quaternion rotation = GetRotation(position);
    const Vector3 wallPush = GetSmoothCollisionOffset(position);
    const Vector3 right = GetTransform().Right();
    // Keeps the push's full length but turns it onto the camera's right axis. With right along x,
    // a push of (0.6, 0, 0.8) becomes 1.0 to the right.
    const Vector3 sidestep = right * Sign(Dot(wallPush, right)) * Length(wallPush);
    MoveTo(position + m_smoothCollisionOffset.Towards(sidestep, m_tuning.m_smoothCollisionOffsetTime), rotation);
    return ViewFromHere(lastFOV);
}

float Snowboard3rdPersonViewpoint::EaseByAirTime(Eased<float>& eased, float onGround, float inAir) const {
    return Rider().AirTime() > 0.0f ? eased.Towards(inAir, m_tuning.maxAirLerpTime)
                                    : eased.Towards(onGround, m_tuning.maxAirLerpTime / 2.0f);
}

// Each call moves the eased height on, including the call made through GetLookTargetPoint.
Vector3 Snowboard3rdPersonViewpoint::GetOrigin() {
    const float height =
        EaseByAirTime(realOriginWorldYOffset, m_tuning.originWorldYOffset, m_tuning.airOriginWorldYOffset);
    return Rider().GetMeshCenter() + Rider().GetTransform().DirectionToWorld(m_tuning.originOffset) + kUp * height;
}

Vector3 Snowboard3rdPersonViewpoint::GetLookTargetPoint() {
    return GetOrigin() + Rider().GetTransform().DirectionToWorld(m_tuning.lookTargetOffset) +
           kUp * m_tuning.lookTargetWorldYOffset;
}

Vector3 Snowboard3rdPersonViewpoint::GetOffsetDirection() {
    const Vector3 ideal = GetModeOffsetDirection();
    // A share of what remains, so the turn slows as it nears the ideal. The closing shot takes the
    // ideal direction whole.
    const float share = m_mode == Mode::EndgameStop ? 1.0f : Time::Delta() / m_tuning.rotationSmoothing;
    return previousOffsetDirection = Slerp(previousOffsetDirection, ideal, share);
}

Vector3 Snowboard3rdPersonViewpoint::GetPosition() {
    const Vector3 direction = GetOffsetDirection();
    const float distance = EaseByAirTime(realFollowDistance, m_tuning.followDistance, m_tuning.airFollowDistance);
    return GetOrigin() + direction * distance;
}

Quaternion Snowboard3rdPersonViewpoint::GetRotation(Vector3 position) {
    const Vector3 toTarget = GetLookTargetPoint() - position;
    GetModeOffsetDirection();
    // A camera exactly on its target has no direction to look in, so it keeps its rotation.
    return Normalized(toTarget) == kZero ? GetTransform().Rotation() : LookRotation(toTarget);
}

float Snowboard3rdPersonViewpoint::GetFOV() const {
    // The square makes the widening mild at low speed: with the defaults, 15 m/s gives 0.25, a
    // goal 7.5 degrees wider, reached at 0.1 degrees an update.
    const float haste = LengthSquared(RiderVelocity() / m_tuning.maxFOVVelocity);
    const float goal = Clamp(Lerp(baseFieldOfView, baseFieldOfView + m_tuning.maxFOVOffset, haste), 1.0f, 179.0f);
    return MoveTowards(lastFOV, goal, m_tuning.maxFOVDelta);
}

/// Rises at once, since a single frame under the snow shows the inside of the mountain.
Vector3 Snowboard3rdPersonViewpoint::KeepAboveSnow(Vector3 position) {
    static const LayerMask kSnow = LayerMask::Of({"Terrain"});
    const float reach = kSnowProbeHeight + m_tuning.snowClearance;
    const std::optional<RayHit> snow = Physics::Raycast({position + kUp * kSnowProbeHeight, kDown}, reach, kSnow);
    // With the default clearance the reach is 6.8 m. A camera 0.3 m above the snow gets a hit at
    // 6.3 and needs 0.5 m of lift; one 1 m under it gets a hit at 5 and needs 1.8 m.
    const float neededLift = snow ? reach - snow->distance : 0.0f;
    // The ease advances in the condition itself. Its result stands only when it is high enough,
    // which leaves the slow way for sinking.
    if (m_snowLift.Towards(neededLift, m_tuning.snowClearanceSmoothTime) < neededLift)
        m_snowLift = {neededLift};
    return position + kUp * m_snowLift.value;
}

Vector3 Snowboard3rdPersonViewpoint::GetSmoothCollisionOffset(Vector3 position) {
    const Vector3 move = position - lastPosition;
    // lastPosition is left alone here, so tiny moves add up until they are long enough to give the
    // probe a direction.
    if (LengthSquared(move) < kShortestProbedMoveSquared)
        return kZero;
    lastPosition = position;

    const Ray probe{position + m_tuning.m_smoothCollisionRaycastOffset, Normalized(move)};
    const float radius = m_tuning.m_smoothCollisionRadius;
    const float length =
        Length(ProjectOnPlane(RiderVelocity(), kUp)) * m_tuning.m_smoothCollisionTargetVelocityMultiplicator;
    m_probeEnd = probe.At(length);
    Physics::SphereCastAll(probe, radius, length, kObstacles, m_probeHits);

    Vector3 push = kZero;
    for (const RayHit& hit : m_probeHits) {
        if (!IsSideWall(hit, GetTransform().Forward()))
            continue;
        // Near walls push harder. With a radius of 1 and a length of 200, a hit at 50.5 has depth
        // 0.75 and, by default, a weight of 1.75.
        const float depth = Clamp01(1.0f - (hit.distance - radius / 2.0f) / length);
        push +=
            hit.normal * (m_tuning.m_smoothCollisionNormalMultiplicator + depth * m_tuning.depthIntensityMultiplier);
    }
    return ProjectOnPlane(push, kUp);
}

// The speed grows with the gap and with the rider's speed. By default, 0.5 m off behind a rider at
// 12 m/s gives 6 m/s.
Vector3 Snowboard3rdPersonViewpoint::ChaseVelocity(Vector3 wanted) const {
    return (wanted - GetTransform().Position()) *
           std::max(m_tuning.minVelocity, RiderSpeed() * m_tuning.targetVelocityMultiplier);
}

void Snowboard3rdPersonViewpoint::MoveTo(Vector3 wanted, Quaternion rotation) {
    Transform& transform = GetTransform();
    // Held back farther than the limit, the camera takes the other branch and is placed directly,
    // even through what blocks it.
    if (IsColliding() && Distance(wanted, transform.Position()) <= m_tuning.collisionErrorMagnitudeReset) {
        Body().SetVelocity(ChaseVelocity(wanted) + RiderVelocity() * m_tuning.targetVelocityAdditionMultiplier);
        transform.SetRotation(rotation);
        m_lastCollisionErrorOffset = {transform.Position() - wanted};
    } else {
        // Eases back from wherever the last touch left it.
        const Vector3 error = m_lastCollisionErrorOffset.Towards(kZero, m_tuning.collisionToNoCollisionSmoothTime);
        // Without this, the body would keep its chase velocity and drift away from the pose set
        // next.
        Body().SetVelocity(kZero);
        transform.SetPose(wanted + error, rotation);
    }
}

void Snowboard3rdPersonViewpoint::OnContactBegin(const Contact&) {
    m_lastCollisionTime = Time::Now();
    // Steers the body at the moment of touch instead of waiting for the next MoveTo. GetPosition
    // advances the easing here as well.
    if (IsViewed() && TargetPawn())
        Body().SetVelocity(ChaseVelocity(GetPosition()));
}

// Draws the last probe that was cast; updates with too small a move leave its end and hits as they
// were.
void Snowboard3rdPersonViewpoint::OnDrawDebug() {
    Gizmos::Sphere(m_probeEnd, m_tuning.m_smoothCollisionRadius, kWhite);
    for (const RayHit& hit : m_probeHits)
        Gizmos::Line(hit.point, GetTransform().Position(), {1.0f, 0.0f, 0.0f});
}

} // namespace TQ_SnowboardGame
