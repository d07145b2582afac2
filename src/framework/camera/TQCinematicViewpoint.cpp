/*
 * Ties a camera shot to the clip on its own object. The first viewer starts the clip, and the last
 * one to leave stops it. In between, each late frame checks whether it is still playing and
 * reports the object's current pose, so the animation moves the view simply by moving the object.
 */
#include "framework/camera/TQCinematicViewpoint.h"

#include "engine/animation/ClipPlayer.h"
#include "framework/camera/TQCameraManager.h"

namespace TQ_GameplayFramework {

void TQCinematicViewpoint::Describe(TypeBuilder<TQCinematicViewpoint>& type) {
    type.Name("TQ_GameplayFramework.TQCinematicViewpoint").Base<TQCameraViewpoint>();
}

void TQCinematicViewpoint::OnStartView(TQCameraManager&) {
    Log::Info("started viewing {}", Name());
}

TQCameraViewpointInfo TQCinematicViewpoint::OnBecomeActive() {
    if (ClipPlayer* animation = GetComponent<ClipPlayer>())
        animation->Play();
    // A shot with nothing to play ends in its first late frame. Ending it here could hand the viewers round for ever.
    return OwnView();
}

void TQCinematicViewpoint::OnBecomeInactive() {
    if (ClipPlayer* animation = GetComponent<ClipPlayer>())
        animation->Stop();
}

TQCameraViewpointInfo TQCinematicViewpoint::UpdateViewInfo() {
    const ClipPlayer* animation = GetComponent<ClipPlayer>();
    if (!animation || !animation->IsPlaying())
        EndCinematic();
    // Ending the shot may already have emptied the viewer list. The view is still stored, and
    // UpdateViewers then notifies only the viewers that remain.
    return OwnView();
}

void TQCinematicViewpoint::EndCinematic() {
    if (IsLastCinematicViewpoint)
        OnLastCinematicViewpointEnd.Raise();
    else
        SendViewersOn();
}

TQCameraViewpointInfo TQCinematicViewpoint::OwnView() const {
    return {GetTransform().Position(), GetTransform().Rotation(), baseFieldOfView};
}

} // namespace TQ_GameplayFramework
