/*
 * Turns a standing camera after a rider and ends the shot by timer. OnBecomeActive() starts
 * expiryTimer, and Tick() replaces it with m_landingCut once the rider is seen down. Both timers
 * end in StopViewing(), which takes the viewpoint off its viewers.
 */
#include "riding/cameras/SnowboardReplayCameraViewpoint.h"

#include "framework/camera/TQCameraManager.h"

namespace TQ_SnowboardGame {

void SnowboardReplayCameraViewpoint::Describe(TypeBuilder<SnowboardReplayCameraViewpoint>& type) {
    using Self = SnowboardReplayCameraViewpoint;
    type.Name("TQ_SnowboardGame.SnowboardReplayCameraViewpoint").Base<TQCameraViewpoint>();
    type.Field("followTarget", &Self::followTarget);
    type.Field("cutOnLand", &Self::cutOnLand);
    type.Field("cutOnLandDelay", &Self::cutOnLandDelay);
    type.Field("minViewTime", &Self::minViewTime);
    type.Field("maxViewTime", &Self::maxViewTime);
}

TQCameraViewpointInfo SnowboardReplayCameraViewpoint::OnBecomeActive() {
    // What is left of an earlier shot must not cut this one short.
    StopTimer(expiryTimer);
    StopTimer(m_landingCut);
    expiryTimer = SetTimer(maxViewTime, [this] { StopViewing(); });
    return UpdateViewInfo();
}

TQCameraViewpointInfo SnowboardReplayCameraViewpoint::UpdateViewInfo() {
    // With no target, or with followTarget off, the camera keeps its present rotation.
    if (followTarget && lookTarget)
        GetTransform().LookAt(lookTarget->GetSmoothedCenterOfMass());
    return {GetTransform().Position(), GetTransform().Rotation(), baseFieldOfView};
}

void SnowboardReplayCameraViewpoint::Tick() {
    // Walks backwards, so that a removal that shrinks the list moves no entry still to be visited.
    for (std::size_t index = Viewers().size(); index-- > 0;) {
        TQCameraManager* viewer = Viewers()[index];
        if (viewer && viewer->GetActiveViewpoint() != this)
            viewer->RemoveViewpoint(*this);
    }
    if (cutOnLand && HasSeenTheLanding()) {
        // With the defaults, a landing seen at 2 s ends the shot at 3 s instead of 5 s.
        StopTimer(expiryTimer);
        m_landingCut = SetTimer(cutOnLandDelay, [this] { StopViewing(); });
    }
    TQCameraViewpoint::Tick();
}

bool SnowboardReplayCameraViewpoint::HasSeenTheLanding() const {
    // With 5 s and 1 s, fewer than 4 s must remain, so the first second never counts. The mode is
    // tested as it is now, so a rider who never took off counts as landed too.
    return expiryTimer && expiryTimer->TimeRemaining() < maxViewTime - minViewTime && lookTarget &&
           lookTarget->PawnMode() != eSnowboardPawnMode::InAir;
}

void SnowboardReplayCameraViewpoint::StopViewing() {
    expiryTimer = nullptr;
    // Iterates over a copy, because RemoveViewpoint() may change the list.
    for (TQCameraManager* viewer : std::vector(Viewers())) {
        if (viewer)
            viewer->RemoveViewpoint(*this);
    }
}

} // namespace TQ_SnowboardGame
