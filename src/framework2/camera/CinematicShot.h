#pragma once

#include "framework2/camera/TQCameraViewpoint.h"

namespace TQGameplay {

/// One shot of a sequence: the view from a handle that something moves. When the motion ends, the viewers go on to
/// their next viewpoint; the last shot instead says so in every late frame until they leave. A shot with nothing to
/// move it ends in its first late frame, so a sequence of them cannot hand its viewers round without end.
class CinematicShot : public TQCameraViewpoint {
public:
    static void Describe(TypeBuilder<CinematicShot>& type);

    bool IsLastCinematicViewpoint = false;

protected:
    virtual void StartMotion() = 0;
    virtual bool IsMoving() const = 0;
    virtual void AnnounceSequenceEnd() const = 0;

    void OnStartView(TQCameraManager& viewer) override;
    TQCameraViewpointInfo OnBecomeActive() override;
    void OnBecomeInactive() override {}
    TQCameraViewpointInfo UpdateViewInfo() override;

private:
    TQCameraViewpointInfo HandleView() const;

    Handle<SceneObject> m_transformHandle; ///< the viewpoint's own object unless set
};

} // namespace TQGameplay
