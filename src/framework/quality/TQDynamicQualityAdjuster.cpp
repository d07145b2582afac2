/*
 * Records every frame with the monitor and, on a repeating timer, asks it whether the quality
 * should drop. If so, it lowers the shared bias by one, then reloads and reapplies the settings. A
 * single instance is kept across scenes.
 */
#include "framework/quality/TQDynamicQualityAdjuster.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "framework/quality/TQQualitySettings.h"

namespace TQ_GameplayFramework {

void TQDynamicQualityAdjuster::Describe(TypeBuilder<TQDynamicQualityAdjuster>& type) {
    type.Name("TQ_GameplayFramework.TQDynamicQualityAdjuster").Base<TQFrameworkBehaviour>();
}

void TQDynamicQualityAdjuster::CreateInstance() {
    // Every LoadQualitySettings comes through here, so repeated calls must not make a second
    // adjuster.
    if (instance || Engine::IsShuttingDown())
        return;
    SceneObject& object = Scenes::Create("TQDynamicQualityAdjuster");
    object.KeepAcrossScenes();
    instance = &object.AddComponent<TQDynamicQualityAdjuster>();
}

void TQDynamicQualityAdjuster::OnBegin() {
    SetTimer(
        FrameRateMonitor::sampleRate, [this] { TakeSample(); }, TQTimer::kForever);
}

void TQDynamicQualityAdjuster::Tick() {
    TickTimers();
    m_monitor.RecordFrame(Time::Unscaled());
}

void TQDynamicQualityAdjuster::TakeSample() {
    if (!m_monitor.TakeSample(TQQualitySettings::qualityBias))
        return;
    // Lowered before the load, because the preset reads the bias while it is being set.
    --TQQualitySettings::qualityBias;
    TQQualitySettings::LoadQualitySettings(true);
    TQQualitySettings::ApplyQualitySettings();
}

} // namespace TQ_GameplayFramework
