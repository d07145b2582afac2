#pragma once

// Bullet takes the engine's numbers as they are. Only this folder's own files include this header.

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

class BodyHull;
class Collider;

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// The hull that this object is, or null when it is a standing collider.
inline BodyHull* HullOf(const btCollisionObject& object) {
    return btRigidBody::upcast(&object) ? static_cast<BodyHull*>(object.getUserPointer()) : nullptr;
}

inline const btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

/// `part` chooses among the colliders of a hull.
Collider& ColliderOf(const btCollisionObject& object, int part = 0);
int LayerOf(const btCollisionObject& object);
