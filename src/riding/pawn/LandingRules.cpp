/*
 * Holds the limits for falling on landing, and judges the board's angle to the motion as seen from
 * above.
 */
#include "riding/pawn/LandingRules.h"

namespace TQ_SnowboardGame {

void LandingRules::Describe(TypeBuilder<LandingRules>& type) {
    type.Name("TQ_SnowboardGame.LandingRules");
    type.Field("extremeBailSpeed", &LandingRules::extremeBailSpeed);
    type.Field("minAirtimeToBail", &LandingRules::minAirtimeToBail);
    type.Field("noInputBailInvaunerabilityTime", &LandingRules::noInputBailInvaunerabilityTime);
    type.Field("noInputHalfpipeBailInvaunerabilityTime", &LandingRules::noInputHalfpipeBailInvaunerabilityTime);
    type.Field("minSpeedtoBailFromLandingSideways", &LandingRules::minSpeedtoBailFromLandingSideways);
    type.Field("landSideawysMinAngleSpeed", &LandingRules::landSideawysMinAngleSpeed);
    type.Field("minLandSidewaysAngle", &LandingRules::minLandSidewaysAngle);
}

bool LandingRules::IsSideways(Vector3 velocity, Vector3 boardForward) const {
    const Vector2 travel{velocity.x, velocity.z};
    const float speed = Length(travel);
    // Below this speed the direction of travel means little, so no angle counts.
    if (speed < minSpeedtoBailFromLandingSideways)
        return false;

    const Vector2 board{boardForward.x, boardForward.z};
    // The sign turns a board that rides tail first around, so the angle stays within 90 degrees.
    const float angle = Angle(travel, board * Sign(Dot(board, travel)));
    // At 16 m/s, halfway between 2 and 30, the strictness is 0.5 and the limit 57.5 degrees,
    // midway between 90 and 25.
    const float strictness = InverseLerp(minSpeedtoBailFromLandingSideways, landSideawysMinAngleSpeed, speed);
    return angle > Lerp(90.0f, minLandSidewaysAngle, strictness);
}

} // namespace TQ_SnowboardGame
