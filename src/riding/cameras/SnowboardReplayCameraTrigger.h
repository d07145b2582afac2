#pragma once

#include "riding/cameras/SnowboardReplayCameraViewpoint.h"

namespace TQ_SnowboardGame {

/// A box that cuts the camera of the rider who enters it to a camera beside the track.
class SnowboardReplayCameraTrigger : public Component {
public:
    /// Seconds. Cuts any closer together would be jarring.
    static constexpr float minViewpointActiveTimeToChangeToReplayCamera = 3.0f;

    static void Describe(TypeBuilder<SnowboardReplayCameraTrigger>& type);

    void OnActivate() override;
    void OnVolumeEnter(Collider& other) override;

private:
    Handle<SnowboardReplayCameraViewpoint> viewpoint;
    bool replayOnly = true;
};

} // namespace TQ_SnowboardGame
