#pragma once

#include <span>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/scene/Component.h"

namespace TQ_SnowboardGame {

/// Keeps a few of a track's snowflakes, different ones in each ride, and removes the rest.
class SnowflakeRandomGenerator : public Component {
public:
    static void Describe(TypeBuilder<SnowflakeRandomGenerator>& type);

    /// The indices of `count` points that lie well apart: at least one, and at most all of them.
    static std::vector<int> GetRandomlyDistributedPoints(std::span<const Vector3> points, int count);

    /// A replay keeps those of the ride that it shows.
    void RemoveSnowflakes(bool isReplay) const;

private:
    static inline std::vector<int> s_snowflakesToKeep;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(s_snowflakesToKeep);

    int m_snowflakeCount = 0;
};

} // namespace TQ_SnowboardGame
