#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace TQGameplay {

/// Carries its object along a smooth curve through some points, facing the way it goes.
class SplineFollower : public Component {
public:
    static void Describe(TypeBuilder<SplineFollower>& type);

    /// From the first point. It takes two to go anywhere.
    void FollowSpline();
    bool IsMoving() const { return m_isMoving; }

    void Tick() override;

private:
    void MoveTo(float share);

    std::vector<Vector3> m_points; ///< in world space; each stretch between two takes the same time
    float m_duration = 1.0f;       ///< seconds
    float m_elapsed = 0.0f;
    bool m_isMoving = false;
};

} // namespace TQGameplay
