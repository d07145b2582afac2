/*
 * Gathers the cost of each frame and sums it up as percentiles, with the memory use read at the
 * time of the report.
 */
#include "drive/FrameStats.h"

#include <malloc.h>
#include <sys/resource.h>

namespace {

// Takes a copy, because nth_element reorders it. The place is rounded down: with 100 samples and
// 99 percent, 99 * 99 / 100 gives index 98, the second largest.
float Percentile(std::vector<float> samples, int percent) {
    if (samples.empty())
        return 0.0f;
    const auto place = samples.begin() + (samples.size() - 1) * percent / 100;
    std::ranges::nth_element(samples, place);
    return Round(*place * 1000.0f) / 1000.0f;
}

} // namespace

void FrameStats::Add(float frameMilliseconds, float drawMilliseconds, int triangles) {
    m_frames.push_back(frameMilliseconds);
    m_simulations.push_back(frameMilliseconds - drawMilliseconds);
    m_triangles.push_back(static_cast<float>(triangles));
}

void FrameStats::Describe(Json& state) const {
    state["frameMs"] = Percentile(m_frames, 50);
    state["frameMsP99"] = Percentile(m_frames, 99);
    state["simMs"] = Percentile(m_simulations, 50);
    state["triangles"] = RoundToInt(Percentile(m_triangles, 50));

    const struct mallinfo2 heap = mallinfo2();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state["heapMiB"] = Round(static_cast<float>(heap.uordblks + heap.hblkhd) / (1 << 20) * 10.0f) / 10.0f;
    // Linux gives ru_maxrss in KiB. It is the peak of the whole process, so it never falls between
    // reports.
    state["peakMiB"] = usage.ru_maxrss / 1024;
}
