#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/animation/JointPose.h"
#include "engine/core/Json.h"

/// The limbs that inverse kinematics can place.
enum class IKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
inline constexpr int kIKGoalCount = 4;

/// The joints of a figure that faces +z, at rest. In content, with parents first and poses in the figure's own space:
///
///     {
///       "joints": {"root": {"at": [0, 1, 0]}, "L_thigh": {"parent": "root", "at": [...], "rotation": [...]}, ...},
///       "limbs": {"LeftFoot": "L_ankle"}
///     }
///
/// A limb is named by its end; the two joints above that are the ones that bend. Joints whose names differ only in
/// starting with "L_" or "R_" are each other's twins.
class Skeleton : public Asset {
public:
    static constexpr int kNone = -1;

    struct Joint {
        std::string name;
        int parent = kNone;
        int twin = kNone; ///< itself for a joint on the centre line
        JointPose rest;   ///< relative to the parent
        JointPose restInFigure;
    };

    static std::shared_ptr<Skeleton> FromJson(const Json& json);

    const std::vector<Joint>& Joints() const { return m_joints; }
    /// Throws ContentError for an unknown name.
    int IndexOf(std::string_view name) const;
    /// The upper, middle and end joint, if the figure has that limb.
    std::optional<std::array<int, 3>> Limb(IKGoal goal) const { return m_limbs[static_cast<int>(goal)]; }

    /// What `joint` does when the figure takes the mirror image of `pose`, left for right.
    JointPose Mirrored(std::span<const JointPose> pose, int joint) const;

    /// The joints as a list of object descriptions, to be the children of a model.
    Json DescribeObjects() const;

private:
    int Find(std::string_view name) const;
    void AddJoint(const std::string& name, const Json& json);
    void PairTwins();
    void SetLimb(std::string_view goal, std::string_view endJoint);
    Json DescribeChildren(int parent) const;

    std::vector<Joint> m_joints;
    std::array<std::optional<std::array<int, 3>>, kIKGoalCount> m_limbs;
};
