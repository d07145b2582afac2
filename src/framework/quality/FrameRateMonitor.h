#pragma once

#include <vector>

namespace TQ_GameplayFramework {

/// Tells when the frame rate has stayed low for long enough to be worth lowering the quality for.
class FrameRateMonitor {
public:
    static constexpr float sampleRate = 0.7f; ///< seconds between two calls of TakeSample
    static constexpr int minBias = -4;

    /// Call once a frame with the real time in seconds. A gap of a second or more is a load, and is not counted.
    void RecordFrame(double realTime);

    /// True when enough recent samples were low and `qualityBias` has a step left; the samples then start afresh.
    bool TakeSample(int qualityBias);

    void ClearSamples() { fpsSamples.clear(); }

private:
    static constexpr std::size_t framesToCache = 30;
    static constexpr std::size_t sameplsToKeep = 8;
    static constexpr int samplesUnderMinToKickDown = 5;
    static constexpr float minimumFPS = 24.0f;

    double lastFrameRealtimeSinceStartup = 0.0;
    std::vector<float> frameTimes;
    std::vector<float> fpsSamples;
};

} // namespace TQ_GameplayFramework
