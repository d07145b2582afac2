#pragma once

#include "engine/render/Frustum.h"

class Camera;

/// Where a camera stands and what it sees in the frame being drawn.
struct View {
    Vector3 position;
    Vector3 right = kRight;
    Vector3 up = kUp;
    Vector3 forward = kForward;
    Matrix4 worldToClip{1.0f};
    Frustum frustum;
    bool orthographic = false;
    float cullDistance = 0.0f;      ///< how far the layer of the renderer being asked is drawn
    const Camera* camera = nullptr; ///< null for the overlay
};
