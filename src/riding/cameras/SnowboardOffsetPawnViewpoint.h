#pragma once

#include "riding/cameras/RiderViewpoint.h"

namespace TQ_SnowboardGame {

/// A replay shot that travels at a fixed offset from the rider in the world. It refuses to start behind a wall, and
/// hands over to the next viewpoint as soon as it touches anything.
class SnowboardOffsetPawnViewpoint : public RiderViewpoint {
public:
    static void Describe(TypeBuilder<SnowboardOffsetPawnViewpoint>& type);

    /// Moves to the shot's opening pose, whether or not it is then chosen.
    bool CanBecomeActive() override;
    void OnContactBegin(const Contact&) override { TryEmergencyExit(); }
    void OnContactStay(const Contact&) override { TryEmergencyExit(); }

protected:
    TQCameraViewpointInfo OnBecomeActive() override;
    TQCameraViewpointInfo UpdateViewInfo() override;

private:
    bool IsAirborne() const { return Rider().AirTime() >= m_howMuchAirTimeBeforeItIsAir; }
    bool IsBehindWall() const { return FindObstruction().has_value(); }
    float TurnRate() const { return IsAirborne() ? m_rotationOffsetSmoothTimeAir : m_rotationOffsetSmoothTimeGround; }
    Vector3 GetLookTargetPoint() const;
    Quaternion WithRotationOffset(Quaternion rotation) const { return FromEuler(ToEuler(rotation) + m_rotationOffset); }
    void ResetSmoothData();
    Vector3 GetPosition();
    Quaternion GetRotation();
    void TryEmergencyExit();

    float m_howMuchAirTimeBeforeItIsAir = 0.5f; ///< s
    Vector3 m_positionOffset;
    float m_positionOffsetSmoothTime = 1.0f;    ///< s
    float positionVelocityMultiplicator = 0.0f; ///< s added for each m/s of the rider
    Vector3 m_rotationOffset;                   ///< degrees
    // Despite their names these two are rates: the share of the turn that is made in a second.
    float m_rotationOffsetSmoothTimeGround = 1.0f;
    float m_rotationOffsetSmoothTimeAir = 0.5f;
    float rotationVelocityMultiplicator = 0.0f; ///< rate added for each m/s of the rider
    float groundAirSmoothTransitionTime = 1.0f; ///< s
    float targetVelocityMultiplier = 0.75f;
    float minVelocity = 1.0f;

    Vector3 m_position;
    Vector3 m_positionVelocity;
    Quaternion m_smoothTargetRotation = kIdentity;
    float m_smootheRotationTime = 1.0f;
    float m_smootheRotationTimeVelocity = 0.0f;
};

} // namespace TQ_SnowboardGame
