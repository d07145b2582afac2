#pragma once

#include "engine/core/Math.h"

namespace TQ_GameplayFramework {

/// One view, in world space.
struct TQCameraViewpointInfo {
    Vector3 Position = kZero;
    Quaternion Rotation = kIdentity;
    float FieldOfView = 0.0f; ///< vertical, in degrees
};

} // namespace TQ_GameplayFramework
