/*
 * Finds a pawn to circle and follows an orbit around it by giving its body a velocity. Tick
 * searches the scene only while there is no pawn, and poses the shot as soon as one turns up.
 * Steer does the moving, from StartMotion and before the base class's work in UpdateViewInfo.
 */
#include "framework2/camera/TQCinematicViewpointChallenge.h"

#include "engine/scene/Scenes.h"

namespace TQGameplay {

void TQCinematicViewpointChallenge::Describe(TypeBuilder<TQCinematicViewpointChallenge>& type) {
    using Self = TQCinematicViewpointChallenge;
    type.Name("TQGameplay.TQCinematicViewpointChallenge").Base<CinematicShot>();
    type.Field("positionOffset", &Self::m_positionOffset);
    type.Field("positionOffsetSmoothTime", &Self::m_positionOffsetSmoothTime);
    type.Field("rotationOffset", &Self::m_rotationOffset);
    type.Field("spinTimeMultiplier", &Self::m_spinTimeMultiplier);
}

void TQCinematicViewpointChallenge::Tick() {
    TickTimers();
    if (TargetPawn)
        return;
    TargetPawn = Scenes::FindComponent<TQPawn>();
    if (TargetPawn)
        ResetSmoothData();
}

void TQCinematicViewpointChallenge::ResetSmoothData() {
    m_smoothTargetPosition = TargetPawn->replicatedPosition + m_positionOffset;
    // The offset leads from the pawn to the shot, so its negative looks back at the pawn.
    const Vector3 towardsPawn = ToEuler(LookRotation(-m_positionOffset));
    GetTransform().SetPose(m_smoothTargetPosition, FromEuler(towardsPawn + m_rotationOffset));
}

TQCameraViewpointInfo TQCinematicViewpointChallenge::UpdateViewInfo() {
    Steer();
    return CinematicShot::UpdateViewInfo();
}

void TQCinematicViewpointChallenge::Steer() {
    if (!TargetPawn)
        return;
    const Vector3 pawn = TargetPawn->replicatedPosition;
    const float angle = Time::Now() * m_spinTimeMultiplier;
    // The product is taken per component: with an offset of (4, 2, 6), angle 0 gives (0, 2, 6)
    // from the pawn, and a quarter turn gives (4, 2, 0).
    const Vector3 onOrbit = pawn + Vector3(std::sin(angle), 1.0f, std::cos(angle)) * m_positionOffset;
    m_smoothTargetPosition = SmoothDamp(m_smoothTargetPosition, onOrbit, m_smoothTargetPositionVelocity,
                                        m_positionOffsetSmoothTime, Time::Delta());

    // The gap as a velocity: the body closes only a part of it in each step.
    Shared::SetBodyVelocity(this, m_smoothTargetPosition - GetTransform().Position());
    GetTransform().LookAt(pawn);
}

} // namespace TQGameplay
