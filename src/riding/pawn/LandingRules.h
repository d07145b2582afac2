#pragma once

#include "engine/core/Reflection.h"

namespace TQ_SnowboardGame {

/// When the end of an air is a fall.
struct LandingRules {
    static void Describe(TypeBuilder<LandingRules>& type);

    /// Whether a board, either end first, is too far across the motion. The faster the rider, the less is forgiven.
    bool IsSideways(Vector3 velocity, Vector3 boardForward) const;

    float extremeBailSpeed = 19.0f; ///< m/s along the slope
    float minAirtimeToBail = 0.5f;  ///< s
    /// Seconds after the trick stick was let go from which the rider is safe, whatever the angle.
    float noInputBailInvaunerabilityTime = 0.5f;
    float noInputHalfpipeBailInvaunerabilityTime = 0.2f;
    float minSpeedtoBailFromLandingSideways = 2.0f; ///< m/s
    float landSideawysMinAngleSpeed = 30.0f;        ///< m/s at which the limit is down to minLandSidewaysAngle
    float minLandSidewaysAngle = 25.0f;             ///< degrees
};

} // namespace TQ_SnowboardGame
