/*
 * Carries a replay camera along at a fixed world offset from the rider. Each update eases an ideal
 * point, m_position, towards the offset, drives the body at it by velocity, and sets the rotation
 * directly. A start resets this smoothing and takes the opening pose before the check for an
 * obstruction. A failed start or a contact passes the viewers on through TryEmergencyExit.
 */
#include "riding/cameras/SnowboardOffsetPawnViewpoint.h"

#include "framework/camera/TQCameraManager.h"

namespace TQ_SnowboardGame {

void SnowboardOffsetPawnViewpoint::Describe(TypeBuilder<SnowboardOffsetPawnViewpoint>& type) {
    using Self = SnowboardOffsetPawnViewpoint;
    type.Name("TQ_SnowboardGame.SnowboardOffsetPawnViewpoint").Base<TQPawnViewpoint>();
    type.Field("howMuchAirTimeBeforeItIsAir", &Self::m_howMuchAirTimeBeforeItIsAir);
    type.Field("positionOffset", &Self::m_positionOffset);
    type.Field("positionOffsetSmoothTime", &Self::m_positionOffsetSmoothTime);
    type.Field("positionVelocityMultiplicator", &Self::positionVelocityMultiplicator);
    type.Field("rotationOffset", &Self::m_rotationOffset);
    type.Field("rotationOffsetSmoothTimeGround", &Self::m_rotationOffsetSmoothTimeGround);
    type.Field("rotationOffsetSmoothTimeAir", &Self::m_rotationOffsetSmoothTimeAir);
    type.Field("rotationVelocityMultiplicator", &Self::rotationVelocityMultiplicator);
    type.Field("groundAirSmoothTransitionTime", &Self::groundAirSmoothTransitionTime);
    type.Field("targetVelocityMultiplier", &Self::targetVelocityMultiplier);
    type.Field("minVelocity", &Self::minVelocity);
}

bool SnowboardOffsetPawnViewpoint::CanBecomeActive() {
    // Must come before the reset, which reads the rider's position.
    if (!TargetPawn())
        return false;
    ResetSmoothData();
    return !IsBehindWall();
}

TQCameraViewpointInfo SnowboardOffsetPawnViewpoint::OnBecomeActive() {
    // Checked again at the start itself, which also snaps the smoothing to the rider's present
    // place. After a failure the caller still gets a view.
    if (!CanBecomeActive())
        TryEmergencyExit();
    return UpdateViewInfo();
}

TQCameraViewpointInfo SnowboardOffsetPawnViewpoint::UpdateViewInfo() {
    if (TargetPawn()) {
        // Speed per metre of gap. At 20 m/s and the default 0.75 this is 15, so a gap of 0.2 m is
        // closed at 3 m/s; minVelocity keeps the camera moving when the rider stands still.
        const float urgency = std::max(minVelocity, RiderSpeed() * targetVelocityMultiplier);
        // GetPosition has to run before GetRotation, which aims from the m_position that it has
        // just stepped.
        Body().SetVelocity((GetPosition() - GetTransform().Position()) * urgency);
        GetTransform().SetRotation(GetRotation());
    }
    return ViewFromHere(baseFieldOfView);
}

/// The middle of the mesh swings round in a flip; the centre of mass does not.
Vector3 SnowboardOffsetPawnViewpoint::GetLookTargetPoint() const {
    // With the default threshold, hops shorter than 0.5 s keep the mesh centre as target.
    return IsAirborne() ? Rider().GetSmoothedCenterOfMass() : Rider().GetMeshCenter();
}

void SnowboardOffsetPawnViewpoint::ResetSmoothData() {
    m_position = GetLookTargetPoint() + m_positionOffset;
    // The camera sits at the target plus the offset, so the negated offset points back at the
    // target.
    m_smoothTargetRotation = LookRotation(-m_positionOffset);
    m_smootheRotationTime = TurnRate();
    GetTransform().SetPose(m_position, WithRotationOffset(m_smoothTargetRotation));
}

Vector3 SnowboardOffsetPawnViewpoint::GetPosition() {
    // A positive multiplicator lets the camera lag more at speed: 0.02 at 10 m/s adds 0.2 s.
    const float smoothTime = m_positionOffsetSmoothTime + RiderSpeed() * positionVelocityMultiplicator;
    const Vector3 wanted = GetLookTargetPoint() + m_positionOffset;
    return m_position = SmoothDamp(m_position, wanted, m_positionVelocity, smoothTime, Time::Delta());
}

Quaternion SnowboardOffsetPawnViewpoint::GetRotation() {
    // The rate itself is eased, so that take-off and landing do not change the turning speed at a
    // stroke.
    m_smootheRotationTime = SmoothDamp(m_smootheRotationTime, TurnRate(), m_smootheRotationTimeVelocity,
                                       groundAirSmoothTransitionTime, Time::Delta());
    // A rate of 1 and a frame of 0.02 s turn the view 2% of the remaining way.
    const float share = Time::Delta() * (m_smootheRotationTime + RiderSpeed() * rotationVelocityMultiplicator);
    // Aims from the ideal point, not from where the body has got to, so the body's lag does not
    // disturb the aim. The offset is added only to the returned value and does not pile up in the
    // smoothed rotation.
    m_smoothTargetRotation = Slerp(m_smoothTargetRotation, LookRotation(GetLookTargetPoint() - m_position), share);
    return WithRotationOffset(m_smoothTargetRotation);
}

void SnowboardOffsetPawnViewpoint::TryEmergencyExit() {
    SendViewersOn();
}

} // namespace TQ_SnowboardGame
