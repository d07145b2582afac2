/*
 * Counts take-offs made close to one spot and requests a respawn from the fourth on.
 */
#include "riding/pawn/CorneredRiderRescue.h"

namespace TQ_SnowboardGame {

namespace {

constexpr float kSameSpotMetres = 3.0f;
constexpr int kTakeOffsToGiveUp = 4;

} // namespace

void CorneredRiderRescue::Describe(TypeBuilder<CorneredRiderRescue>& type) {
    type.Name("TQ_SnowboardGame.CorneredRiderRescue").Base<SnowboardPawnComponent>();
}

void CorneredRiderRescue::OnPawnDoJump() {
    const Vector3 position = GetTransform().Position();
    // Distance is measured from the first take-off of the run, not the previous one, so short hops
    // that make headway still leave the spot.
    if (m_takeOffs == 0 || Distance(position, m_spot) > kSameSpotMetres) {
        m_spot = position;
        m_takeOffs = 0;
    }
    if (++m_takeOffs >= kTakeOffsToGiveUp)
        Pawn()->RequestRespawn();
}

} // namespace TQ_SnowboardGame
