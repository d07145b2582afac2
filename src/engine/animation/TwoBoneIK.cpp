/*
 * Solves a limb of two bones with the cosine rule. ReachFor measures the limb as it stands, asks
 * PlaceMiddleJoint where the middle joint belongs, swings the upper bone there and then the lower
 * bone to the target.
 */
#include "engine/animation/TwoBoneIK.h"

#include "engine/scene/Transform.h"

namespace {

float Square(float value) {
    return value * value;
}

void Swing(Transform& joint, Vector3 tip, Vector3 target) {
    const Vector3 pivot = joint.Position();
    joint.SetRotation(Normalized(FromToRotation(tip - pivot, target - pivot) * joint.Rotation()));
}

} // namespace

Vector3 PlaceMiddleJoint(Vector3 root, Vector3 target, float upperLength, float lowerLength, Vector3 bend) {
    Vector3 along = Normalized(target - root);
    if (along == kZero)
        along = Perpendicular(bend);
    Vector3 across = Normalized(ProjectOnPlane(bend, along));
    if (across == kZero)
        across = Perpendicular(along);

    // Upper 3, lower 4 and reach 5 put the joint 1.8 along and 2.4 across. For a target out of
    // reach the clamp gives a straight limb and keeps the root's argument from going negative;
    // kTiny prevents a division by zero.
    constexpr float kTiny = 1e-4f;
    const float reach = std::max(Distance(root, target), kTiny);
    const float byCosineRule = (Square(upperLength) - Square(lowerLength) + Square(reach)) / (2.0f * reach);
    const float ahead = Clamp(byCosineRule, -upperLength, upperLength);
    return root + along * ahead + across * std::sqrt(Square(upperLength) - Square(ahead));
}

void ReachFor(Transform& upper, Transform& middle, const Transform& end, Vector3 target) {
    const Vector3 root = upper.Position();
    const Vector3 knee = middle.Position();
    const Vector3 tip = end.Position();
    const Vector3 bendNow = ProjectOnPlane(knee - root, Normalized(tip - root));
    const Vector3 bend = FromToRotation(tip - root, target - root) * Normalized(bendNow);

    Swing(upper, knee, PlaceMiddleJoint(root, target, Distance(root, knee), Distance(knee, tip), bend));
    // The end has moved with the upper bone, so its position is read again; `tip` is out of date
    // by now.
    Swing(middle, end.Position(), target);
}
