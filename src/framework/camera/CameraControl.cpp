/*
 * Applies view settings to an object's Camera, which is looked up again on every call, so no
 * pointer to it is kept between calls.
 */
#include "framework/camera/CameraControl.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"

namespace TQ_GameplayFramework {

void SetCameraEnabled(const SceneObject& object, bool enabled) {
    if (Camera* camera = object.GetComponent<Camera>())
        camera->SetEnabled(enabled);
}

void SetCameraHorizon(const SceneObject& object, float drawDistance) {
    if (Camera* camera = object.GetComponent<Camera>()) {
        camera->farClip = drawDistance;
        // Nothing is drawn past the far plane, so the background takes the fog's colour to keep
        // the cut from showing as an edge.
        camera->backgroundColor = Atmosphere::Fog().color;
    }
}

void ShowView(SceneObject& object, const TQCameraViewpointInfo& view) {
    object.GetTransform().SetPose(view.Position, view.Rotation);
    if (Camera* camera = object.GetComponent<Camera>())
        camera->fieldOfView = view.FieldOfView;
}

} // namespace TQ_GameplayFramework
