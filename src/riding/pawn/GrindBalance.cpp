/*
 * Integrates the lean on a rail from two accelerations, the drift away from the centre and the
 * player's push. The velocity carries over between calls, so Reset has to come before Kick, or it
 * wipes out the kick.
 */
#include "riding/pawn/GrindBalance.h"

namespace TQ_SnowboardGame {

void GrindBalance::Describe(TypeBuilder<GrindBalance>& type) {
    type.Name("TQ_SnowboardGame.GrindBalance");
    type.Field("minBalanceAcceleration", &GrindBalance::m_minBalanceAcceleration);
    type.Field("maxBalanceAcceleration", &GrindBalance::m_maxBalanceAcceleration);
    type.Field("balanceForce", &GrindBalance::m_balanceForce);
    type.Field("balanceForceFadeInTime", &GrindBalance::m_balanceForceFadeInTime);
    type.Field("minBalanceForce", &GrindBalance::m_minBalanceForce);
    type.Field("balanceInitialSpeedInputScaling", &GrindBalance::m_balanceInitialSpeedInputScaling);
}

void GrindBalance::Reset() {
    m_velocity = 0.0f;
    m_fadeIn = 0.0f;
}

float GrindBalance::Advance(float lean, float input, float rate, float delta) {
    // The drift grows with the distance from the centre. A lean of exactly 0 drifts to the
    // negative side.
    const float drift = Lerp(m_minBalanceAcceleration, m_maxBalanceAcceleration, std::abs(lean));
    m_velocity += (lean > 0.0f ? drift : -drift) * delta;

    m_lastForce = PlayerForce(input);
    m_velocity += m_lastForce * m_balanceForce * delta;

    // The fade scales the movement but not the velocity, which builds up in full from the start.
    m_fadeIn = m_fadeIn < 1.0f ? m_fadeIn + delta / m_balanceForceFadeInTime : 1.0f;
    return lean + m_velocity * rate * delta * m_fadeIn;
}

float GrindBalance::PlayerForce(float input) const {
    // With a minimum of 0.3, an input of 0.35 gives 0.5 + 0.3 = 0.8, and 0.7 already reaches the
    // limit of 1. Without input, 0.3 remains on the side of the last force. The minimum must stay
    // below 1, as it is part of the divisor.
    const float push = input / (1.0f - m_minBalanceForce);
    const float side = Sign(push != 0.0f ? push : m_lastForce);
    return Clamp(push + m_minBalanceForce * side, -1.0f, 1.0f);
}

} // namespace TQ_SnowboardGame
