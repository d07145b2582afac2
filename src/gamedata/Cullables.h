#pragma once

#include "engine/core/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace TQ_SnowboardGame {

/// Scenery that is switched off once the camera is far below it.
struct CullableObject {
    static void Describe(TypeBuilder<CullableObject>& type);

    Handle<SceneObject> sceneObject;
    float minY = 0.0f; ///< the height of its lowest point
    bool initActivity = true;
};

/// A collider that is switched on only while a rider is near.
struct CullableCollision {
    /// In content: {"min": [x, y, z], "max": [x, y, z]}, in world space.
    struct AuthoredBounds : Bounds {
        static AuthoredBounds FromJson(const Json& json);
    };

    static void Describe(TypeBuilder<CullableCollision>& type);

    Handle<SceneObject> sceneObject;
    AuthoredBounds bounds;

    // The collision culler's own bookkeeping.
    bool isTickChecked = false;
    bool isActiveCache = false;
};

} // namespace TQ_SnowboardGame
