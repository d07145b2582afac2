#pragma once

#include "engine/core/Reflection.h"

/// Where two surfaces touch, the lower friction and the higher bounciness count.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f; ///< the share of the approach speed that is given back

    static void Describe(TypeBuilder<PhysicsMaterial>& type) {
        type.Name("PhysicsMaterial");
        type.Field("friction", &PhysicsMaterial::friction);
        type.Field("bounciness", &PhysicsMaterial::bounciness);
    }
};
