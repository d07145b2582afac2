#pragma once

#include "engine/core/Math.h"

/// The transform of an animated object, relative to its parent.
struct JointPose {
    Vector3 position = kZero;
    Quaternion rotation = kIdentity;
    Vector3 scale = kOne;
};

inline JointPose Lerp(const JointPose& from, const JointPose& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t)};
}
