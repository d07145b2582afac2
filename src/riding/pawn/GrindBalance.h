#pragma once

#include "engine/core/Reflection.h"

namespace TQ_SnowboardGame {

/// The balancing game on a rail: the lean runs away from the centre, and the player pushes it back. The rider is never
/// neutral, but keeps leaning a little the way that was last pushed.
class GrindBalance {
public:
    static void Describe(TypeBuilder<GrindBalance>& type);

    /// Arriving with the stick pushed starts the lean moving the other way.
    void Kick(float input) { m_velocity = -input * m_balanceInitialSpeedInputScaling; }
    void Reset();
    /// The lean after `delta` seconds. The rider's stat scales its speed by `rate`.
    float Advance(float lean, float input, float rate, float delta);

private:
    float PlayerForce(float input) const;

    float m_minBalanceAcceleration = 0.2f; ///< of the drift, at the centre
    float m_maxBalanceAcceleration = 0.2f; ///< and at the edge
    float m_balanceForce = 0.4f;
    float m_balanceForceFadeInTime = 1.0f; ///< s
    float m_minBalanceForce = 0.3f;
    float m_balanceInitialSpeedInputScaling = 3.0f;

    float m_velocity = 0.0f;
    float m_lastForce = 0.0f;
    float m_fadeIn = 0.0f;
};

} // namespace TQ_SnowboardGame
