#pragma once

#include "framework/camera/TQCameraManager.h"
#include "gamedata/Cullables.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame {

/// The riding camera. It fits what is drawn to the track and the quality, holds the opening and the closing shot, and
/// in a replay cuts from viewpoint to viewpoint.
class SnowboardCameraManager : public TQCameraManager {
public:
    static void Describe(TypeBuilder<SnowboardCameraManager>& type);

    void OnActivate() override;
    void OnBegin() override;
    void Tick() override;
    void OnBeforeCull(Camera& camera) override;
    float GetDrawDistance() const override;

    /// In a replay, schedules the next cut, unless the shot that shows ends by itself.
    void SetReplayCycleTimer();
    /// Game time.
    float LastViewpointChangedTime() const { return lastViewpointChangedTime; }

protected:
    void OnViewpointChanged() override;

private:
    bool IsShowingCinematic() const;
    void ReplayCycleView();
    void SetLayerCullDistances(Camera& camera) const;
    void HeightCull(std::vector<CullableObject>& scenery, int count);

    float replayCameraCycleMin = 5.0f; ///< s
    float replayCameraCycleMax = 10.0f;
    float YCullDistance = 100.0f; ///< scenery wholly this many metres above the camera is switched off
    int objectsToCullUpdatePerFrame = 30;

    TimerPtr replayCycleTimer;
    float lastViewpointChangedTime = std::numeric_limits<float>::lowest();
    bool YCullRefreshPending = true; ///< after a cut, one frame goes through all of the scenery
    std::size_t lastCullUpdatedIndex = 0;
    bool isInit = false;
};

} // namespace TQ_SnowboardGame
