#pragma once

#include "framework/camera/TQCameraViewpoint.h"

namespace TQ_GameplayFramework {

/// One shot of a level's intro: the view from an object that its own animation moves. When that ends, the viewers move
/// on to their next viewpoint.
class TQCinematicViewpoint : public TQCameraViewpoint {
public:
    static void Describe(TypeBuilder<TQCinematicViewpoint>& type);

    /// The last shot does not move its viewers on. It raises this in every late frame until they leave.
    static inline Event<> OnLastCinematicViewpointEnd;

    void EndCinematic();

    bool IsLastCinematicViewpoint = false;

protected:
    void OnStartView(TQCameraManager& viewer) override;
    TQCameraViewpointInfo OnBecomeActive() override;
    void OnBecomeInactive() override;
    TQCameraViewpointInfo UpdateViewInfo() override;

private:
    TQCameraViewpointInfo OwnView() const;
};

} // namespace TQ_GameplayFramework
