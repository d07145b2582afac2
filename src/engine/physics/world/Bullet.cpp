/*
 * Finds the engine collider and layer behind a Bullet object. A hull uses its body's layer,
 * whichever part was hit.
 */
#include "engine/physics/world/Bullet.h"

#include "engine/physics/world/BodyHull.h"

Collider& ColliderOf(const btCollisionObject& object, int part) {
    if (const BodyHull* hull = HullOf(object))
        return hull->Part(part);
    // Without a hull, the user pointer is the collider itself.
    return *static_cast<Collider*>(object.getUserPointer());
}

int LayerOf(const btCollisionObject& object) {
    if (const BodyHull* hull = HullOf(object))
        return hull->Body().GetObject().Layer();
    return ColliderOf(object).GetObject().Layer();
}
