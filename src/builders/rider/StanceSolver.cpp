/*
 * Turns a stance into joint poses by placing the joints in the figure's space and making them
 * relative to their parents at the end. The torso comes first, then the shoulders, which may pull
 * the board closer, and only then the arms and legs. `m_joints` and `m_board` are scratch space
 * that Solve starts afresh, so one solver must not serve two threads at once. The skeleton is kept
 * by reference and must outlive the solver.
 */
#include "builders/rider/StanceSolver.h"

#include "engine/animation/TwoBoneIK.h"

namespace {

using enum Stance::Control;

constexpr Vector3 kWaist{0.0f, 0.7f, 0.0f};
constexpr float kShoulderFollow = 0.22f; ///< the share of the arm's swing that the collar bone takes part in
constexpr float kLongestReach = 0.97f;   ///< of the straight arm

// How far the clothed body reaches out from its joints, metres.
constexpr float kTrunkRadius = 0.13f;
constexpr float kLimbRadius = 0.05f;
constexpr Vector3 kBoardCorner{0.68f, 0.0f, 0.13f};

std::array<int, 3> RequireLimb(const Skeleton& skeleton, IKGoal goal) {
    if (!skeleton.Limb(goal))
        throw ContentError("a rider's skeleton needs all four limbs");
    return *skeleton.Limb(goal);
}

/// What the arms swing with.
Quaternion TorsoHeading(const Stance& stance) {
    // Only the turns about the vertical count, so bowing the torso leaves the hands' directions
    // alone.
    return AngleAxis(stance[kHipsTurn].y + stance[kSpine].y, kUp);
}

} // namespace

StanceSolver::StanceSolver(const Skeleton& skeleton)
    : m_skeleton(skeleton), m_hips(skeleton.IndexOf("root")), m_spine(skeleton.IndexOf("spine")),
      m_chest(skeleton.IndexOf("chest")), m_neck(skeleton.IndexOf("neck")),
      m_head(skeleton.IndexOf("head")), m_sides{Side{RequireLimb(skeleton, IKGoal::LeftHand),
                                                     RequireLimb(skeleton, IKGoal::LeftFoot),
                                                     skeleton.IndexOf("L_shoulder"), skeleton.IndexOf("L_toe"), -1.0f,
                                                     0, kFrontHand, kFrontElbow, kFrontKnee},
                                                Side{RequireLimb(skeleton, IKGoal::RightHand),
                                                     RequireLimb(skeleton, IKGoal::RightFoot),
                                                     skeleton.IndexOf("R_shoulder"), skeleton.IndexOf("R_toe"), 1.0f, 1,
                                                     kRearHand, kRearElbow, kRearKnee}} {}

std::vector<JointPose> StanceSolver::Solve(const Stance& stance, bool onSnow) {
    m_joints.assign(m_skeleton.Joints().size(), {});
    m_board = {stance[kBoard], FromEuler(stance[kBoardTurn])};

    PoseTorso(stance);
    // Both shoulders go before any limb is bent: the second hand may still move the board, away
    // from feet already planted.
    for (const Side& side : m_sides) {
        PoseShoulder(stance, side);
        DrawBoardIntoReach(stance, side);
    }
    for (const Side& side : m_sides) {
        PoseArm(stance, side);
        PoseLeg(stance, side);
    }
    MoveWhole(stance);

    // A lowest point at -0.12 raises the figure by 0.12, and one at 0.3 lowers it by 0.3.
    const float lift = onSnow ? -LowestPoint() : 0.0f;
    std::vector<JointPose> poses = LocalPoses();
    // Moving the hips carries everything below them. The joints above keep the default pose, so
    // the parent's y is the figure's.
    poses[m_hips].position.y += lift;
    return poses;
}

// The rotation goes on top of the joint's rest rotation, so kIdentity gives the pose at rest. The
// parent must have been placed already, since the joint hangs from it.
void StanceSolver::Turn(int joint, Quaternion rotation) {
    const Skeleton::Joint& bone = m_skeleton.Joints()[joint];
    const JointPose& parent = m_joints[bone.parent];
    m_joints[joint] = {parent.position + parent.rotation * bone.rest.position, rotation * Rest(joint).rotation};
}

void StanceSolver::Bend(const std::array<int, 3>& limb, Vector3 target, Vector3 bend, Vector3 bendAtRest,
                        float extraLength) {
    const auto [upper, lower, end] = limb;
    // Only hangs the limb on its parent, to learn where it starts; `aim` sets the real rotation.
    Turn(upper, kIdentity);
    const Vector3 root = m_joints[upper].position;
    // With a palm as extra length, the target is where the hand closes, and the wrist stops 0.07 m
    // short of it.
    const Vector3 middle = PlaceMiddleJoint(root, target, BoneLength(lower), BoneLength(end) + extraLength, bend);

    // Both bones keep the same side towards the hinge, so the cloth never twists between them.
    const Vector3 hinge = Cross(bend, target - root);
    const Vector3 hingeAtRest = Cross(bendAtRest, Rest(end).position - Rest(upper).position);
    const auto aim = [&](int joint, int child, Vector3 direction) {
        // The result turns bone and hinge together from rest. `bend` must not run along the limb,
        // or the hinge has no direction.
        const Quaternion atRest = LookRotation(Rest(child).position - Rest(joint).position, hingeAtRest);
        Turn(joint, LookRotation(direction, hinge) * Inverse(atRest));
    };
    aim(upper, lower, middle - root);
    aim(lower, end, target - middle);
    Turn(end, m_joints[lower].rotation);
}

void StanceSolver::PoseTorso(const Stance& stance) {
    m_joints[m_hips] = {stance[kHips], FromEuler(stance[kHipsTurn])};
    Turn(m_spine, FromEuler(stance[kHipsTurn] + stance[kSpine] * 0.5f));
    Turn(m_chest, FromEuler(stance[kHipsTurn] + stance[kSpine]));

    const Quaternion look = FromEuler(stance[kLook]);
    Turn(m_neck, Slerp(m_joints[m_chest].rotation, look, 0.45f));
    Turn(m_head, look);
}

Vector3 StanceSolver::HandTarget(const Stance& stance, const Side& side) const {
    const Vector3 free = m_joints[side.arm[0]].position + TorsoHeading(stance) * stance[side.hand];
    return Lerp(free, OnBoard(stance[kGrip]), stance[kHold][side.holdAxis]);
}

void StanceSolver::PoseShoulder(const Stance& stance, const Side& side) {
    const Quaternion chest = m_joints[m_chest].rotation;
    Turn(side.shoulder, chest);
    // At first the arm hangs as the chest has it, which gives the point to measure the swing from.
    Turn(side.arm[0], chest);

    const Vector3 armAtRest = chest * (Rest(side.arm[2]).position - Rest(side.arm[0]).position);
    const Quaternion swing = FromToRotation(armAtRest, HandTarget(stance, side) - m_joints[side.arm[0]].position);
    // A swing of 90 degrees turns the collar bone by about 20.
    Turn(side.shoulder, Slerp(kIdentity, swing, kShoulderFollow) * chest);
    // Again, because the turned collar bone has moved the top of the arm.
    Turn(side.arm[0], chest);
}

void StanceSolver::DrawBoardIntoReach(const Stance& stance, const Side& side) {
    const float reach = (BoneLength(side.arm[1]) + BoneLength(side.arm[2]) + kPalmLength) * kLongestReach;
    const Vector3 toShoulder = m_joints[side.arm[0]].position - OnBoard(stance[kGrip]);
    const float hold = stance[kHold][side.holdAxis];
    // With the shoulder 0.9 m from the grip, a reach of 0.6 and a hold of 0.5, the board comes 0.3
    // * 0.25 = 0.075 m closer.
    m_board.position += Normalized(toShoulder) * std::max(0.0f, Length(toShoulder) - reach) * hold * hold;
}

void StanceSolver::PoseArm(const Stance& stance, const Side& side) {
    Bend(side.arm, HandTarget(stance, side), TorsoHeading(stance) * stance[side.elbow], -kForward, kPalmLength);
}

void StanceSolver::PoseLeg(const Stance& stance, const Side& side) {
    const int ankle = side.leg[2];
    // The sign of -1 mirrors the rear foot's place for the front one. The ankle stays above the
    // deck by its height at rest.
    const Vector3 target = OnBoard(stance[kFeet] * side.sign + kUp * Rest(ankle).position.y);
    Bend(side.leg, target, stance[side.knee], kForward, 0.0f);
    // Replaces the rotation that Bend gave the ankle, so that it follows the board and not the
    // shin.
    Turn(ankle, m_board.rotation);
    Turn(side.toe, m_board.rotation * FromEuler(stance[kEdge]));
}

void StanceSolver::MoveWhole(const Stance& stance) {
    const Quaternion turn = FromEuler(stance[kBodyTurn]);
    const auto move = [&](JointPose& pose) {
        // The waist stays put under the turn: a half turn about z takes a point at height 0.8 to
        // 0.6.
        pose = {stance[kBody] + kWaist + turn * (pose.position - kWaist), turn * pose.rotation};
    };
    // The joints above the hips in the hierarchy stand for the figure's space itself.
    std::for_each(m_joints.begin() + m_hips, m_joints.end(), move);
    move(m_board);
}

float StanceSolver::LowestPoint() const {
    float lowest = std::numeric_limits<float>::max();
    for (const int joint : {m_hips, m_chest, m_head})
        lowest = std::min(lowest, m_joints[joint].position.y - kTrunkRadius);
    for (const Side& side : m_sides) {
        lowest = std::min(lowest, m_joints[side.leg[1]].position.y - kLimbRadius);
        for (const float across : {-1.0f, 1.0f})
            lowest = std::min(lowest, OnBoard(kBoardCorner * Vector3(side.sign, 0.0f, across)).y);
    }
    return lowest;
}

std::vector<JointPose> StanceSolver::LocalPoses() const {
    std::vector<JointPose> poses;
    for (std::size_t joint = 0; joint < m_joints.size(); ++joint) {
        const int parent = m_skeleton.Joints()[joint].parent;
        const JointPose above = parent == Skeleton::kNone ? JointPose{} : m_joints[parent];
        // Undoes the parent's rotation; normalizing keeps rounding errors from building up in the
        // product.
        poses.push_back({Inverse(above.rotation) * (m_joints[joint].position - above.position),
                         Normalized(Inverse(above.rotation) * m_joints[joint].rotation)});
    }
    return poses;
}
