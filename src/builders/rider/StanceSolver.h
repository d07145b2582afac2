#pragma once

#include "builders/rider/Stance.h"
#include "engine/animation/Skeleton.h"

/// Works out the joints of the rider's skeleton for a stance. The feet always stay in the bindings and a grabbing hand
/// always meets the board: where the arm is too short, the board comes to it.
class StanceSolver {
public:
    /// From the wrist to where the hand closes, metres.
    static constexpr float kPalmLength = 0.07f;

    /// Throws ContentError when the skeleton is not a rider's.
    explicit StanceSolver(const Skeleton& skeleton);

    /// The pose of each joint relative to its parent. With `onSnow` the whole figure is raised or lowered until it
    /// just touches the ground.
    std::vector<JointPose> Solve(const Stance& stance, bool onSnow);

private:
    struct Side {
        std::array<int, 3> arm; ///< upper arm, forearm, hand
        std::array<int, 3> leg; ///< thigh, shin, ankle
        int shoulder;
        int toe;
        float sign; ///< -1 in front, 1 at the rear
        int holdAxis;
        Stance::Control hand;
        Stance::Control elbow;
        Stance::Control knee;
    };

    const JointPose& Rest(int joint) const { return m_skeleton.Joints()[joint].restInFigure; }
    float BoneLength(int endJoint) const { return Length(m_skeleton.Joints()[endJoint].rest.position); }
    Vector3 OnBoard(Vector3 point) const { return m_board.position + m_board.rotation * point; }
    /// Hangs the joint on its parent and gives it that rotation in the figure's space.
    void Turn(int joint, Quaternion rotation);
    void Bend(const std::array<int, 3>& limb, Vector3 target, Vector3 bend, Vector3 bendAtRest, float extraLength);

    void PoseTorso(const Stance& stance);
    Vector3 HandTarget(const Stance& stance, const Side& side) const;
    void PoseShoulder(const Stance& stance, const Side& side);
    void DrawBoardIntoReach(const Stance& stance, const Side& side);
    void PoseArm(const Stance& stance, const Side& side);
    void PoseLeg(const Stance& stance, const Side& side);
    void MoveWhole(const Stance& stance);
    float LowestPoint() const;
    std::vector<JointPose> LocalPoses() const;

    const Skeleton& m_skeleton;
    int m_hips;
    int m_spine;
    int m_chest;
    int m_neck;
    int m_head;
    std::array<Side, 2> m_sides;

    std::vector<JointPose> m_joints; ///< in the figure's space
    JointPose m_board;
};
