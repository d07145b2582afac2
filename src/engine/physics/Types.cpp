/*
 * Registers the physics component types in one call, which needs the full definition of each,
 * hence the includes.
 */
#include "engine/physics/Types.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LegWheel.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

void RegisterPhysicsTypes() {
    RegisterTypes<BoxCollider, CapsuleCollider, LegWheel, MeshCollider, RigidBody, SphereCollider>();
}
