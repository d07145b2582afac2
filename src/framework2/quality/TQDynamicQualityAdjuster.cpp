/*
 * Feeds each frame's time to a monitor and, on a repeating timer, lets it decide whether quality
 * must drop. Each drop lowers the shared bias by one, then loads and applies the settings again.
 */
#include "framework2/quality/TQDynamicQualityAdjuster.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "framework2/quality/TQQualitySettings.h"

namespace TQGameplay {

void TQDynamicQualityAdjuster::Describe(TypeBuilder<TQDynamicQualityAdjuster>& type) {
    type.Name("TQGameplay.TQDynamicQualityAdjuster").Base<TQFrameworkBehaviour>();
}

void TQDynamicQualityAdjuster::CreateInstance() {
    // LoadQualitySettings calls this every time, so an existing instance must be kept.
    if (s_instance || Engine::IsShuttingDown())
        return;
    s_instance = &Scenes::Create("TQDynamicQualityAdjuster").AddComponent<TQDynamicQualityAdjuster>();
    s_instance->GetObject().KeepAcrossScenes();
}

void TQDynamicQualityAdjuster::OnBegin() {
    const auto sample = [this] { TakeSample(); };
    SetTimer(Shared::FrameRateMonitor::sampleRate, sample, TQTimer::kForever);
}

void TQDynamicQualityAdjuster::Tick() {
    TickTimers();
    // Unscaled time keeps running while a paused game has a time scale of 0.
    m_monitor.RecordFrame(Time::Unscaled());
}

void TQDynamicQualityAdjuster::TakeSample() {
    int& bias = TQQualitySettings::Values.qualityBias;
    if (!m_monitor.TakeSample(bias))
        return;
    --bias;
    // Once the first load is done, passing false would return before the preset is set.
    TQQualitySettings::LoadQualitySettings(true);
    TQQualitySettings::ApplyQualitySettings();
}

} // namespace TQGameplay
