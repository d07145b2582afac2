#pragma once

#include "framework/quality/FrameRateMonitor.h"
#include "framework/session/TQFrameworkBehaviour.h"

namespace TQ_GameplayFramework {

/// Lowers the quality bias a step at a time while the frame rate stays low. It never raises it.
class TQDynamicQualityAdjuster : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<TQDynamicQualityAdjuster>& type);

    /// Null until CreateInstance.
    static TQDynamicQualityAdjuster* Instance() { return instance; }
    static void CreateInstance();

    void OnBegin() override;
    void Tick() override;

    void ClearSamples() { m_monitor.ClearSamples(); }

private:
    void TakeSample();

    static inline Handle<TQDynamicQualityAdjuster> instance;

    FrameRateMonitor m_monitor;
};

} // namespace TQ_GameplayFramework
