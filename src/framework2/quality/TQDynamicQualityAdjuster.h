#pragma once

#include "framework/quality/FrameRateMonitor.h"
#include "framework2/session/TQFrameworkBehaviour.h"

namespace TQGameplay {

/// Lowers this framework's quality bias a step at a time while the frame rate stays low.
class TQDynamicQualityAdjuster : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<TQDynamicQualityAdjuster>& type);

    /// Null until CreateInstance.
    static TQDynamicQualityAdjuster* Instance() { return s_instance; }
    static void CreateInstance();

    void OnBegin() override;
    void Tick() override;
    void ClearSamples() { m_monitor.ClearSamples(); }

private:
    void TakeSample();

    static inline Handle<TQDynamicQualityAdjuster> s_instance;

    Shared::FrameRateMonitor m_monitor;
};

} // namespace TQGameplay
