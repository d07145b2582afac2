/*
 * Averages recent frame times into frame rate samples and reports when too many of them are low.
 * RecordFrame fills a window of 30 frames, and TakeSample, called less often, turns that window
 * into one of up to eight samples.
 */
#include "framework/quality/FrameRateMonitor.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace TQ_GameplayFramework {
namespace {

constexpr double LONGEST_COUNTED_FRAME = 1.0; ///< seconds

void MakeRoomForOne(std::vector<float>& recent, std::size_t capacity) {
    recent.reserve(capacity);
    if (recent.size() >= capacity) {
        recent.erase(recent.begin());
    }
}

} // namespace

void FrameRateMonitor::RecordFrame(double realTime) {
    // Room is made before the frame is judged, so with a full window a skipped long frame still
    // pushes out the oldest time.
    MakeRoomForOne(frameTimes, framesToCache);
    const double frameTime = realTime - lastFrameRealtimeSinceStartup;
    if (frameTime < LONGEST_COUNTED_FRAME) {
        frameTimes.push_back(static_cast<float>(frameTime));
    }
    lastFrameRealtimeSinceStartup = realTime;
}

bool FrameRateMonitor::TakeSample(int qualityBias) {
    const float totalTime = std::accumulate(frameTimes.begin(), frameTimes.end(), 0.0f);
    MakeRoomForOne(fpsSamples, sameplsToKeep);
    // Thirty frames in 1.5 seconds give 20 fps, a low sample. With no time recorded the rate is
    // infinite, so it never counts as low.
    fpsSamples.push_back(totalTime > 0.0f ? static_cast<float>(frameTimes.size()) / totalTime
                                          : std::numeric_limits<float>::infinity());

    const auto lowSamples = std::ranges::count_if(fpsSamples, [](float fps) { return fps < minimumFPS; });
    // Five low samples of the eight kept are enough, and they need not be consecutive. At a bias
    // of -4 the answer stays false.
    if (lowSamples < samplesUnderMinToKickDown || qualityBias <= minBias) {
        return false;
    }
    // At least five new samples are then needed before the next true, about 3.5 seconds at the 0.7
    // second rate.
    ClearSamples();
    return true;
}

} // namespace TQ_GameplayFramework
