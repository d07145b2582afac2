#pragma once

#include "framework/camera/TQCameraViewpoint.h"
#include "riding/SnowboardPawn.h"

namespace TQ_SnowboardGame {

/// A camera standing beside the track, which a SnowboardReplayCameraTrigger cuts to. It turns after the rider, and
/// takes itself off the list soon after the landing.
class SnowboardReplayCameraViewpoint : public TQCameraViewpoint {
public:
    static void Describe(TypeBuilder<SnowboardReplayCameraViewpoint>& type);

    void Tick() override;

    Handle<SnowboardPawn> lookTarget;

protected:
    TQCameraViewpointInfo OnBecomeActive() override;
    void OnBecomeInactive() override {}
    TQCameraViewpointInfo UpdateViewInfo() override;

private:
    bool HasSeenTheLanding() const;
    void StopViewing();

    bool followTarget = true;
    bool cutOnLand = true;
    float cutOnLandDelay = 1.0f; ///< s
    float minViewTime = 1.0f;    ///< s before a landing counts
    float maxViewTime = 5.0f;    ///< s

    TimerPtr expiryTimer;
    TimerPtr m_landingCut;
};

} // namespace TQ_SnowboardGame
