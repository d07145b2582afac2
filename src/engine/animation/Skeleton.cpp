/*
 * Builds a skeleton from JSON and answers questions about its joints by index. Loading goes in
 * three steps that rely on each other: joints are added parents first, twins are paired once every
 * name is known, and limbs are then looked up among the finished joints. Parent, twin and limb
 * entries are all indices into m_joints, so the order of that vector must not change afterwards.
 */
#include "engine/animation/Skeleton.h"

#include <fmt/core.h>

namespace {

// In the order of IKGoal: SetLimb stores a limb at the index of its name here, and Limb reads it
// back by the enum's value.
constexpr std::array<std::string_view, kIKGoalCount> kGoalNames{"LeftFoot", "RightFoot", "LeftHand", "RightHand"};

std::string TwinName(std::string name) {
    if (name.starts_with("L_"))
        name[0] = 'R';
    else if (name.starts_with("R_"))
        name[0] = 'L';
    return name;
}

} // namespace

std::shared_ptr<Skeleton> Skeleton::FromJson(const Json& json) {
    auto skeleton = std::make_shared<Skeleton>();
    for (const Json::Member& joint : json.At("joints").Entries())
        AtPlace(joint.first, [&] { skeleton->AddJoint(joint.first, joint.second); });
    skeleton->PairTwins();
    for (const auto& [goal, endJoint] : json["limbs"].Entries())
        skeleton->SetLimb(goal, endJoint.AsString());
    return skeleton;
}

// Gives the first match, so a second joint of the same name could not be reached by name.
int Skeleton::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_joints, name, &Joint::name);
    return found == m_joints.end() ? kNone : static_cast<int>(found - m_joints.begin());
}

int Skeleton::IndexOf(std::string_view name) const {
    const int index = Find(name);
    if (index == kNone)
        throw ContentError(fmt::format("there is no joint \"{}\"", name));
    return index;
}

void Skeleton::AddJoint(const std::string& name, const Json& json) {
    Joint joint;
    joint.name = name;
    joint.restInFigure.position = json.At("at").AsVector3();
    if (const Json* rotation = json.Find("rotation"))
        joint.restInFigure.rotation = rotation->AsRotation();

    JointPose above;
    if (const Json* parent = json.Find("parent")) {
        joint.parent = IndexOf(parent->AsString());
        above = m_joints[joint.parent].restInFigure;
    }
    // Takes the parent's resting pose out of the joint's own. Below an unrotated parent at (0, 1,
    // 0), a joint at (0.1, 0.9, 0) rests at (0.1, -0.1, 0). A root keeps its figure pose, as
    // `above` is then the identity.
    joint.rest.position = Inverse(above.rotation) * (joint.restInFigure.position - above.position);
    joint.rest.rotation = Inverse(above.rotation) * joint.restInFigure.rotation;
    m_joints.push_back(std::move(joint));
}

void Skeleton::PairTwins() {
    for (Joint& joint : m_joints) {
        // A name without a side prefix comes back unchanged and so finds the joint itself. A sided
        // joint whose partner does not exist also becomes its own twin.
        const int twin = Find(TwinName(joint.name));
        joint.twin = twin != kNone ? twin : Find(joint.name);
    }
}

void Skeleton::SetLimb(std::string_view goal, std::string_view endJoint) {
    const auto known = std::ranges::find(kGoalNames, goal);
    if (known == kGoalNames.end())
        throw ContentError(fmt::format("there is no limb \"{}\"", goal));
    const int end = IndexOf(endJoint);
    const int middle = m_joints[end].parent;
    if (middle == kNone || m_joints[middle].parent == kNone)
        throw ContentError(fmt::format("\"{}\" needs two joints above it to end a limb", endJoint));
    m_limbs[known - kGoalNames.begin()] = {m_joints[middle].parent, middle, end};
}

JointPose Skeleton::Mirrored(std::span<const JointPose> pose, int joint) const {
    const int twin = m_joints[joint].twin;
    const JointPose& source = pose[twin];
    // Twins may rest in different frames, so it is the turn away from rest that is reflected.
    const Quaternion turn = source.rotation * Inverse(m_joints[twin].rest.rotation);
    // Reflection across the plane x = 0 keeps a turn about x and reverses those about y and z: 30
    // degrees about y become -30. A twin at rest gives no turn, which leaves this joint at its own
    // resting rotation.
    const Quaternion reflectedTurn{turn.w, turn.x, -turn.y, -turn.z};
    return {source.position * Vector3(-1.0f, 1.0f, 1.0f), reflectedTurn * m_joints[joint].rest.rotation, source.scale};
}

Json Skeleton::DescribeObjects() const {
    return DescribeChildren(kNone);
}

// Each level scans all joints for those below `parent`, so siblings keep the order of m_joints.
// The recursion ends because a joint's parent always has a lower index.
Json Skeleton::DescribeChildren(int parent) const {
    Json children = Json::List();
    for (int index = 0; index < std::ssize(m_joints); ++index) {
        const Joint& joint = m_joints[index];
        if (joint.parent != parent)
            continue;
        children.Append(Json::Map({{"name", joint.name},
                                   {"position", joint.rest.position},
                                   {"rotation", joint.rest.rotation},
                                   {"children", DescribeChildren(index)}}));
    }
    return children;
}
