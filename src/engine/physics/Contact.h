#pragma once

#include "engine/physics/Collider.h"

/// A touch between a body and a solid collider, as seen by the object that is told of it.
struct Contact {
    Handle<Collider> collider; ///< what was touched; may be gone by OnContactEnd
    Vector3 point;
    Vector3 normal;  ///< points away from what was touched
    Vector3 impulse; ///< N s: what the contacts of this step did to the body's momentum
};
