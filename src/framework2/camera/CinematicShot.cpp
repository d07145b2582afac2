/*
 * Runs a shot from start to end. Becoming active starts the motion, and each later update asks
 * whether it still goes on, then sends the viewers on or announces the end. The derived class
 * supplies the motion, and this one turns the handle's pose into the view.
 */
#include "framework2/camera/CinematicShot.h"

#include "framework2/camera/TQCameraManager.h"

namespace TQGameplay {

void CinematicShot::Describe(TypeBuilder<CinematicShot>& type) {
    type.Name("TQGameplay.CinematicShot").Base<TQCameraViewpoint>();
    type.Field("transformHandle", &CinematicShot::m_transformHandle);
    type.Field("isLastCinematicViewpoint", &CinematicShot::IsLastCinematicViewpoint);
}

void CinematicShot::OnStartView(TQCameraManager&) {
    Log::Info("started viewing {}", Name());
}

TQCameraViewpointInfo CinematicShot::OnBecomeActive() {
    // Comes before the view is read, so that a motion which places the handle at its start already
    // shows in the first view.
    StartMotion();
    return HandleView();
}

TQCameraViewpointInfo CinematicShot::UpdateViewInfo() {
    if (!IsMoving()) {
        if (IsLastCinematicViewpoint)
            AnnounceSequenceEnd();
        else
            SendViewersOn();
    }
    return HandleView();
}

TQCameraViewpointInfo CinematicShot::HandleView() const {
    const Transform& handle = m_transformHandle ? m_transformHandle->GetTransform() : GetTransform();
    return {handle.Position(), handle.Rotation(), baseFieldOfView};
}

} // namespace TQGameplay
