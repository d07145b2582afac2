#pragma once

#include "engine/core/Reflection.h"

namespace TQ_SnowboardGame {

/// How the follow camera frames the rider. Metres, seconds and degrees; offsets are in the rider's own space unless
/// they say "World".
///
/// The camera stands at a distance from an origin above the rider, and looks at a target below that origin.
struct FollowCameraTuning {
    static void Describe(TypeBuilder<FollowCameraTuning>& type);

    Vector3 originOffset{0.0f, 1.0f, 0.0f};
    float originWorldYOffset = 1.71f;
    float airOriginWorldYOffset = 1.71f;
    float followDistance = 5.0f;
    float airFollowDistance = 2.2f;
    float maxAirLerpTime = 3.0f; ///< to ease into the air's height and distance; half of it to ease back
    float firstTimeActiveOffsetMultiplicator = 1.0f;
    float rotationSmoothing = 0.2f;
    Vector3 lookTargetOffset;
    float lookTargetWorldYOffset = -0.93f;

    // How far the camera follows a climb or a descent out of the horizontal.
    float cameraAngleUpLimit = 30.0f;
    float cameraAngleDownLimit = 60.0f;
    float cameraAngleSmoothTime = 3.0f;

    // The view widens with speed.
    float maxFOVOffset = 30.0f;
    float maxFOVVelocity = 30.0f;
    float maxFOVDelta = 0.1f; ///< in one frame

    // The side view while a finished rider brakes. The z offset takes its sign from the side of the finish line.
    float endGameFollowDistance = 5.0f;
    float endGameOriginXOffset = 1.8f;
    float endGameOriginYOffset = 1.8f;
    float endGameOriginZOffset = 1.8f;
    float endGameLookTargetYOffset = -0.65f;
    float endGameCameraSmooth = 0.5f; ///< share of the way a second

    // The closing shot, once the rider stands.
    float endGameStopFollowDistance = 5.0f;
    float endGameStopOriginXOffset = 1.8f;
    float endGameStopOriginYOffset = 1.8f;
    float endGameStopOriginZOffset = 1.8f;
    float endGameStopLookTargetXOffset = -0.65f;
    float endGameStopLookTargetYOffset = -0.65f;
    float endGameStopLookTargetZOffset = -0.65f;
    float endGameStopCameraSmooth = 0.5f;

    // The camera rises over snow that would come nearer than this, and sinks back gently.
    float snowClearance = 0.8f;
    float snowClearanceSmoothTime = 0.3f;

    // A probe ahead of the camera steers it sideways, away from walls.
    float m_smoothCollisionNormalMultiplicator = 1.0f;
    float depthIntensityMultiplier = 1.0f;
    float m_smoothCollisionOffsetTime = 1.0f;
    float m_smoothCollisionRadius = 1.0f;
    float m_smoothCollisionTargetVelocityMultiplicator = 20.0f; ///< its length, in seconds of the rider's travel
    Vector3 m_smoothCollisionRaycastOffset;                     ///< in the world

    // While it touches something, the camera is driven as a body instead of being placed.
    float targetVelocityMultiplier = 1.0f;
    float targetVelocityAdditionMultiplier = 1.0f;
    float minVelocity = 1.0f;
    float collisionTimeToBecomeActive = 1.0f;  ///< how long a touch counts
    float collisionErrorMagnitudeReset = 2.0f; ///< held back farther than this, it passes through
    float collisionToNoCollisionSmoothTime = 10.0f;
    float halfpipeTimeDelayToConsiderCollision = 1.0f;

    Vector3 EndGameOrigin() const { return {endGameOriginXOffset, endGameOriginYOffset, endGameOriginZOffset}; }
    Vector3 EndGameStopOrigin() const {
        return {endGameStopOriginXOffset, endGameStopOriginYOffset, endGameStopOriginZOffset};
    }
    Vector3 EndGameStopLookTarget() const {
        return {endGameStopLookTargetXOffset, endGameStopLookTargetYOffset, endGameStopLookTargetZOffset};
    }
};

} // namespace TQ_SnowboardGame
