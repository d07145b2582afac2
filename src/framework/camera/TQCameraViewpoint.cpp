/*
 * Gives every viewpoint its late-frame step, in which ViewSource works out the view and notifies
 * the viewing managers.
 */
#include "framework/camera/TQCameraViewpoint.h"

#include "framework/camera/CameraControl.h"
#include "framework/camera/TQCameraManager.h"

namespace TQ_GameplayFramework {

void TQCameraViewpoint::Describe(TypeBuilder<TQCameraViewpoint>& type) {
    type.Name("TQ_GameplayFramework.TQCameraViewpoint").Base<TQFrameworkBehaviour>();
    // The field belongs to ViewSource, which has no Describe of its own, so it is registered here.
    type.Field("baseFieldOfView", &TQCameraViewpoint::baseFieldOfView);
}

void TQCameraViewpoint::OnBegin() {
    SetCameraEnabled(GetObject(), false);
}

void TQCameraViewpoint::LateTick() {
    UpdateViewers();
}

} // namespace TQ_GameplayFramework
