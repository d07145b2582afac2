/*
 * Declares the one call that registers the physics component types.
 */
#pragma once

void RegisterPhysicsTypes();
