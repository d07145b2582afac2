#pragma once

#include "framework/camera/TQCameraViewpointInfo.h"

class SceneObject;

namespace TQ_GameplayFramework {

// What managers and viewpoints do to the camera on their object, if it has one.

void SetCameraEnabled(const SceneObject& object, bool enabled);
/// Ends the view at that distance, in the colour of the fog.
void SetCameraHorizon(const SceneObject& object, float drawDistance);
/// The object takes the pose whether or not it has a camera.
void ShowView(SceneObject& object, const TQCameraViewpointInfo& view);

} // namespace TQ_GameplayFramework
