#pragma once

#include "riding/cameras/FollowCameraTuning.h"
#include "riding/cameras/RiderViewpoint.h"

namespace TQ_SnowboardGame {

/// The follow camera: behind and above the rider, beside the pipe during its airs, and round to the side at the finish.
///
/// Each Get steps the smoothing of what it returns, and several are called twice a frame. The tuning counts on that.
class Snowboard3rdPersonViewpoint : public RiderViewpoint {
public:
    enum class eSnowboard3rdPersonCameraMode { None, Follow, Halfpipe, HalfpipeFalling, EndgameBrake, EndgameStop };
    using Mode = eSnowboard3rdPersonCameraMode;

    static void Describe(TypeBuilder<Snowboard3rdPersonViewpoint>& type);

    void OnContactBegin(const Contact&) override;
    void OnContactStay(const Contact&) override { m_lastCollisionTime = Time::Now(); }
    void OnDrawDebug() override;

    /// Jumps behind a rider who has been put somewhere else.
    void HardResetViewpoint();

    Mode ActiveCameraMode() const { return m_mode; }
    void TransitionToCameraMode(Mode mode) { m_mode = mode; }
    bool IsColliding() const { return Time::Now() <= m_lastCollisionTime + m_tuning.collisionTimeToBecomeActive; }
    bool IsInHalfpipe() const {
        return Time::Now() <= m_lastHalfpipeAirTime + m_tuning.halfpipeTimeDelayToConsiderCollision;
    }

protected:
    TQCameraViewpointInfo OnBecomeActive() override;
    TQCameraViewpointInfo UpdateViewInfo() override;

private:
    /// A value that eases towards a target, one frame's worth at each call.
    template <class Value>
    struct Eased {
        Value value{};
        Value velocity{};

        Value Towards(Value target, float smoothTime) {
            return value = SmoothDamp(value, target, velocity, smoothTime, Time::Delta());
        }
    };

    static constexpr float kNever = std::numeric_limits<float>::lowest();

    // Which way the camera lies from the origin: Snowboard3rdPersonViewpointModes.cpp.
    void UpdateCamMode();
    void UpdateEndgameMode();
    bool SeesRidersLeftSide() const;
    Vector3 GetModeOffsetDirection();
    Vector3 FollowDirection();
    Vector3 HalfpipeDirection() const;
    Vector3 EndgameBrakeDirection();
    Vector3 EndgameStopDirection();
    float SideOfFinishLine();

    float EaseByAirTime(Eased<float>& eased, float onGround, float inAir) const;
    Vector3 GetOrigin();
    Vector3 GetLookTargetPoint();
    Vector3 GetOffsetDirection();
    Vector3 GetPosition();
    Quaternion GetRotation(Vector3 position);
    float GetFOV() const;

    Vector3 KeepAboveSnow(Vector3 position);
    Vector3 GetSmoothCollisionOffset(Vector3 position);
    Vector3 ChaseVelocity(Vector3 wanted) const;
    void MoveTo(Vector3 wanted, Quaternion rotation);

    FollowCameraTuning m_tuning; ///< the closing shots move its offsets and its distance for good

    Mode m_mode = Mode::Follow;
    bool didActivateOnce = false;
    Eased<float> realOriginWorldYOffset;
    Eased<float> realFollowDistance;
    Eased<float> realAngleLimit{40.0f};
    Eased<float> m_snowLift;
    Eased<Vector3> m_smoothCollisionOffset;
    Eased<Vector3> m_lastCollisionErrorOffset;
    Vector3 previousOffsetDirection;
    float lastFOV = 0.0f;
    float m_lastCollisionTime = kNever;
    float m_lastHalfpipeAirTime = kNever;

    Vector3 lastPosition; ///< where the camera wanted to be a frame ago
    Vector3 m_probeEnd;
    std::vector<RayHit> m_probeHits;

    std::optional<float> triggerDot; ///< which side of the finish the camera came down on
    bool isBackward = false;
};

} // namespace TQ_SnowboardGame
