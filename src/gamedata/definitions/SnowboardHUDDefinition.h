#pragma once

#include "engine/core/Reflection.h"

namespace TQ_SnowboardGame {

/// The offset of the left-hand touch control on each family of screens.
struct SnowboardHUDDefinition {
    static void Describe(TypeBuilder<SnowboardHUDDefinition>& type);

    Vector3 m_leftHand1136Offset{27.1f, 0.0f, 0.0f};
    Vector3 m_leftHandiPadOffset{19.2f, 0.0f, 0.0f};
    Vector3 m_leftHandOtherOffset{25.0f, 0.0f, 0.0f};
};

} // namespace TQ_SnowboardGame
