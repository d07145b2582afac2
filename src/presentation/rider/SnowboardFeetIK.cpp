/*
 * Each pass finds the place for the middle of the feet in the board's frame, moves a smoothed copy
 * towards it, and turns that copy into world goals for both feet. The smoothed point and normal
 * live in the board's frame, so they travel with the board and only changes relative to it are
 * damped. The base class supplies the weight, and Initialize supplies joints that refine the goals
 * but are not required.
 */
#include "presentation/rider/SnowboardFeetIK.h"

#include "engine/animation/Animator.h"
#include "riding/physics/SnowboardPhysicsComponent.h"

namespace TQ_SnowboardGame {

namespace {

// Metres; the last two are heights in the board's frame.
constexpr float kIkBuffer = 0.12f; ///< from the snow to the foot joints
// Used when the wheels are off the ground and the rider is not on a rail.
constexpr float kInAirLegLength = 0.4f;
// Acts as the lowest height a target may have: the lower the feet, the further the legs stretch.
constexpr float kMaxLegExtension = 0.3f;

// Smoothing times, seconds.
constexpr float kGroundedUpDamping = 0.02f;
// The share of the gap closed in a pass is the frame time divided by this. For a frame of 0.01 s
// that is 0.05 here and 0.5 with the upward time above.
constexpr float kGroundedDownDamping = 0.2f;
constexpr float kInAirUpDamping = 0.2f;
constexpr float kInAirDownDamping = 0.05f;
constexpr float kGroundNormalDamping = 0.1f;

// On the ground the feet rise fast, so that they do not lag inside rising snow, and sink slowly.
// Off it they drop fast and rise slowly. Modes other than OnGround, grinding among them, take the
// in-air times.
float DampingFor(bool onGround, bool sinking) {
    if (onGround)
        return sinking ? kGroundedDownDamping : kGroundedUpDamping;
    return sinking ? kInAirDownDamping : kInAirUpDamping;
}

Vector3 Between(const SceneObject& from, const SceneObject& to) {
    return to.GetTransform().Position() - from.GetTransform().Position();
}

} // namespace

void SnowboardFeetIK::Describe(TypeBuilder<SnowboardFeetIK>& type) {
    type.Name("TQ_SnowboardGame.SnowboardFeetIK").Base<SnowboardIK>();
    type.Field("physicsComponent", &SnowboardFeetIK::m_physicsComponent);
    type.Field("legSpacing", &SnowboardFeetIK::m_legSpacing);
}

Vector3 SnowboardFeetIK::GetClosestPointOnLineSegment(Vector3 linePointA, Vector3 linePointB, Vector3 point) {
    const Vector3 direction = Normalized(linePointB - linePointA);
    // Projects the point on the line and clamps the distance to the segment. With A at (0,0,0), B
    // at (0,2,0) and the point at (1,3,0), the distance 3 is cut to 2 and the result is B.
    return linePointA + direction * Clamp(Dot(point - linePointA, direction), 0.0f, Distance(linePointA, linePointB));
}

void SnowboardFeetIK::Initialize(SceneObject* leftFoot, SceneObject* rightFoot, SceneObject* leftAnkle,
                                 SceneObject* rightAnkle) {
    m_leftFoot = leftFoot;
    m_rightFoot = rightFoot;
    m_leftAnkle = leftAnkle;
    m_rightAnkle = rightAnkle;
}

void SnowboardFeetIK::OnIKPass(Animator& animator, int) {
    // Nothing is written to the animator without a pawn, as the mode and the ground hit come from
    // it.
    if (!m_physicsComponent || !m_physicsComponent->Pawn())
        return;
    SmoothTowards(FindLocalTarget());
    PlaceFeet(animator);
}

// Point and normal are in world space; FindLocalTarget converts them.
SnowboardFeetIK::Footing SnowboardFeetIK::FindContact() const {
    const SnowboardPhysicsComponent& physics = *m_physicsComponent;
    const SnowboardPawn& pawn = *physics.Pawn();
    if (pawn.PawnMode() == eSnowboardPawnMode::Grinding) {
        const GrindTrackPoint& rail = physics.ClosestGrindTrackPoint();
        const Transform& board = physics.GetTransform();
        const Vector3 legTop = board.Position() + board.Up() * physics.LegLength();
        // On a rail the feet stay on the leg's own line, at the height nearest to the rail. The
        // normal is square to the rail's direction, so the feet tilt with a sloping rail.
        return {GetClosestPointOnLineSegment(board.Position(), legTop, rail.Position),
                LookRotation(rail.Direction) * kUp};
    }
    const bool idle = pawn.PawnMode() == eSnowboardPawnMode::Idle;
    return {pawn.GroundHit.point, idle ? pawn.GetSmoothedGroundNormal() : pawn.GroundHit.normal};
}

SnowboardFeetIK::Footing SnowboardFeetIK::FindLocalTarget() const {
    const bool grinding = m_physicsComponent->Pawn()->PawnMode() == eSnowboardPawnMode::Grinding;
    // Grinding is tested as well because the wheels need not touch anything while the board is on
    // a rail.
    if (!grinding && !m_physicsComponent->IsWheelGrounded())
        return {kUp * kInAirLegLength, kUp};

    const Transform& board = m_physicsComponent->GetTransform();
    const Footing contact = FindContact();
    // The buffer is added along the contact's normal before the conversion, so on a slope it lifts
    // the feet away from the surface and not straight up.
    const Vector3 point = board.PointToLocal(contact.point + contact.normal * kIkBuffer);
    // With the board level, a contact at height 0.25 becomes 0.37 and is kept. One at 0.1 becomes
    // 0.22 and is raised to 0.3, and since the feet then no longer rest on the surface, its normal
    // gives way to the board's up axis.
    if (point.y < kMaxLegExtension)
        return {{point.x, kMaxLegExtension, point.z}, kUp};
    return {point, board.DirectionToLocal(contact.normal)};
}

void SnowboardFeetIK::SmoothTowards(const Footing& target) {
    const bool onGround = m_physicsComponent->Pawn()->PawnMode() == eSnowboardPawnMode::OnGround;
    const float damping = DampingFor(onGround, m_smoothedLocalSpaceIK.y > target.point.y);
    // A point at the origin means that nothing has been smoothed yet, so the first target is taken
    // whole and the feet do not glide up from the board's origin. Real targets stay clear of this
    // mark, being at least 0.3 high.
    const bool first = LengthSquared(m_smoothedLocalSpaceIK) < 1e-10f;
    m_smoothedLocalSpaceIK = first ? target.point : Lerp(m_smoothedLocalSpaceIK, target.point, Time::Delta() / damping);

    if (m_smoothedLocalSpaceNormal == kZero)
        m_smoothedLocalSpaceNormal = target.normal;
    else
        m_smoothedLocalSpaceNormal =
            Slerp(m_smoothedLocalSpaceNormal, target.normal, Time::Delta() / kGroundNormalDamping);
}

void SnowboardFeetIK::PlaceFeet(Animator& animator) const {
    const Transform& board = m_physicsComponent->GetTransform();
    // The feet face the board's right side, across the direction of travel, with the smoothed
    // normal as their up axis.
    const Quaternion rotation = LookRotation(board.Right(), board.DirectionToWorld(m_smoothedLocalSpaceNormal));
    const Vector3 center = board.PointToWorld(m_smoothedLocalSpaceIK);
    // Half the spacing goes to each side of the centre: 0.25 m for the default of 0.5.
    const Vector3 toLeftFoot = rotation * -kRight * (m_legSpacing * 0.5f);

    const auto plant = [&](IKGoal goal, Vector3 position) {
        animator.SetIKPositionWeight(goal, m_ikWeight);
        animator.SetIKRotationWeight(goal, m_ikWeight);
        animator.SetIKRotation(goal, rotation);
        animator.SetIKPosition(goal, position);
    };
    // The offsets are used only when all four joints are known, so both feet are treated alike.
    const bool hasJoints = m_leftFoot && m_rightFoot && m_leftAnkle && m_rightAnkle;
    // Adds the way from toe to ankle in the current pose: when the ankle reaches this goal, the
    // toe is on the mark.
    plant(IKGoal::LeftFoot, center + toLeftFoot + (hasJoints ? Between(*m_leftFoot, *m_leftAnkle) : kZero));
    plant(IKGoal::RightFoot, center - toLeftFoot + (hasJoints ? Between(*m_rightFoot, *m_rightAnkle) : kZero));
}

} // namespace TQ_SnowboardGame
