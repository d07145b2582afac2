#pragma once

#include <vector>

#include "engine/core/Json.h"

/// What the frames since the last report have cost.
class FrameStats {
public:
    void Add(float frameMilliseconds, float drawMilliseconds, int triangles);
    /// Adds "frameMs", "frameMsP99", "simMs" and "triangles"; all but the second are medians.
    /// Then "heapMiB" and "peakMiB".
    void Describe(Json& state) const;

private:
    std::vector<float> m_frames;
    std::vector<float> m_simulations;
    std::vector<float> m_triangles;
};
