#pragma once

#include "riding/SnowboardPawnComponent.h"

namespace TQ_SnowboardGame {

/// Asks for a respawn when hops and jumps get the rider nowhere. They all go the way that the rider was last moving,
/// so there is no backing out of a corner, such as that between a rock and the edge of the course.
class CorneredRiderRescue : public SnowboardPawnComponent {
public:
    static void Describe(TypeBuilder<CorneredRiderRescue>& type);

    void OnPawnDoJump() override;
    void OnPawnRespawn() override { m_takeOffs = 0; }

private:
    Vector3 m_spot;
    int m_takeOffs = 0; ///< in a row, from about that spot
};

} // namespace TQ_SnowboardGame
