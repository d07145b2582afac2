/*
 * Exposes the field of view to the type description, switches off the camera on its own object
 * when play begins, and from then on updates its viewers in LateTick.
 */
#include "framework2/camera/TQCameraViewpoint.h"

#include "framework/camera/CameraControl.h"
#include "framework2/camera/TQCameraManager.h"

namespace TQGameplay {

void TQCameraViewpoint::Describe(TypeBuilder<TQCameraViewpoint>& type) {
    type.Name("TQGameplay.TQCameraViewpoint").Base<TQFrameworkBehaviour>();
    type.Field("baseFieldOfView", &TQCameraViewpoint::baseFieldOfView);
}

void TQCameraViewpoint::OnBegin() {
    Shared::SetCameraEnabled(GetObject(), false);
}

void TQCameraViewpoint::LateTick() {
    UpdateViewers();
}

} // namespace TQGameplay
