/*
 * Binds every field of the follow camera's tuning to a text key, so that reflection can reach it
 * by name. Defaults stay in the struct's initialisers, and no value is checked or clamped here.
 * The struct is itself one field, "tuning", of the third-person viewpoint.
 */
#include "riding/cameras/FollowCameraTuning.h"

namespace TQ_SnowboardGame {

void FollowCameraTuning::Describe(TypeBuilder<FollowCameraTuning>& type) {
    using Self = FollowCameraTuning;
    type.Name("TQ_SnowboardGame.FollowCameraTuning");
    type.Field("originOffset", &Self::originOffset);
    type.Field("originWorldYOffset", &Self::originWorldYOffset);
    // Equal to the ground height by default (1.71), so in the air only the distance changes, from
    // 5.0 to 2.2.
    type.Field("airOriginWorldYOffset", &Self::airOriginWorldYOffset);
    type.Field("followDistance", &Self::followDistance);
    type.Field("airFollowDistance", &Self::airFollowDistance);
    type.Field("maxAirLerpTime", &Self::maxAirLerpTime);
    type.Field("firstTimeActiveOffsetMultiplicator", &Self::firstTimeActiveOffsetMultiplicator);
    // Divides the frame time, so it must not be 0. A frame of 0.02 s at 0.2 turns the camera a
    // tenth of the remaining way.
    type.Field("rotationSmoothing", &Self::rotationSmoothing);
    type.Field("lookTargetOffset", &Self::lookTargetOffset);
    // Added on top of the origin's height: by default the target is raised 1.71 - 0.93 = 0.78 m.
    type.Field("lookTargetWorldYOffset", &Self::lookTargetWorldYOffset);
    type.Field("cameraAngleUpLimit", &Self::cameraAngleUpLimit);
    type.Field("cameraAngleDownLimit", &Self::cameraAngleDownLimit);
    type.Field("cameraAngleSmoothTime", &Self::cameraAngleSmoothTime);
    type.Field("maxFOVOffset", &Self::maxFOVOffset);
    // Also a divisor, so it must not be 0. At this speed the view has the whole maxFOVOffset as
    // its goal.
    type.Field("maxFOVVelocity", &Self::maxFOVVelocity);
    type.Field("maxFOVDelta", &Self::maxFOVDelta);
    type.Field("endGameFollowDistance", &Self::endGameFollowDistance);
    // Bound as three separate numbers; EndGameOrigin() joins them into a vector.
    type.Field("endGameOriginXOffset", &Self::endGameOriginXOffset);
    type.Field("endGameOriginYOffset", &Self::endGameOriginYOffset);
    type.Field("endGameOriginZOffset", &Self::endGameOriginZOffset);
    type.Field("endGameLookTargetYOffset", &Self::endGameLookTargetYOffset);
    type.Field("endGameCameraSmooth", &Self::endGameCameraSmooth);
    type.Field("endGameStopFollowDistance", &Self::endGameStopFollowDistance);
    type.Field("endGameStopOriginXOffset", &Self::endGameStopOriginXOffset);
    type.Field("endGameStopOriginYOffset", &Self::endGameStopOriginYOffset);
    type.Field("endGameStopOriginZOffset", &Self::endGameStopOriginZOffset);
    type.Field("endGameStopLookTargetXOffset", &Self::endGameStopLookTargetXOffset);
    type.Field("endGameStopLookTargetYOffset", &Self::endGameStopLookTargetYOffset);
    type.Field("endGameStopLookTargetZOffset", &Self::endGameStopLookTargetZOffset);
    type.Field("endGameStopCameraSmooth", &Self::endGameStopCameraSmooth);
    type.Field("snowClearance", &Self::snowClearance);
    type.Field("snowClearanceSmoothTime", &Self::snowClearanceSmoothTime);
    // Five of the collision fields carry an m_ prefix that their keys leave out. The key is a
    // separate literal, so renaming the member does not change it.
    type.Field("smoothCollisionNormalMultiplicator", &Self::m_smoothCollisionNormalMultiplicator);
    type.Field("depthIntensityMultiplier", &Self::depthIntensityMultiplier);
    type.Field("smoothCollisionOffsetTime", &Self::m_smoothCollisionOffsetTime);
    type.Field("smoothCollisionRadius", &Self::m_smoothCollisionRadius);
    type.Field("smoothCollisionTargetVelocityMultiplicator", &Self::m_smoothCollisionTargetVelocityMultiplicator);
    type.Field("smoothCollisionRaycastOffset", &Self::m_smoothCollisionRaycastOffset);
    type.Field("targetVelocityMultiplier", &Self::targetVelocityMultiplier);
    type.Field("targetVelocityAdditionMultiplier", &Self::targetVelocityAdditionMultiplier);
    // A floor for the chase rate per second, not a speed: at 1.0, a camera 0.5 m off is driven at
    // 0.5 m/s or more.
    type.Field("minVelocity", &Self::minVelocity);
    type.Field("collisionTimeToBecomeActive", &Self::collisionTimeToBecomeActive);
    type.Field("collisionErrorMagnitudeReset", &Self::collisionErrorMagnitudeReset);
    type.Field("collisionToNoCollisionSmoothTime", &Self::collisionToNoCollisionSmoothTime);
    type.Field("halfpipeTimeDelayToConsiderCollision", &Self::halfpipeTimeDelayToConsiderCollision);
}

} // namespace TQ_SnowboardGame
