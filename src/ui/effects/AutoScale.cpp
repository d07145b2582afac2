/*
 * Repeats a sweep in which one wrapped clock sets both the position and the scale of another
 * object. The clock runs on even while no object is set.
 */
#include "ui/effects/AutoScale.h"

#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"

namespace TQ_SnowboardGame::UI {

void AutoScale::Describe(TypeBuilder<AutoScale>& type) {
    type.Name("TQ_SnowboardGame.UI.AutoScale").Base<Component>();
    type.Field("scaleTime", &AutoScale::m_fScaleTime);
    type.Field("minScale", &AutoScale::m_v3MinScale);
    type.Field("maxScale", &AutoScale::m_v3MaxScale);
    type.Field("scaledTransform", &AutoScale::m_ScaledTransform);
}

void AutoScale::Tick() {
    constexpr float kInFront = -2.0f;
    m_sum += Time::Delta();
    // Subtracting keeps the overshoot, so the period does not drift: 1.02 of 1 second goes on from
    // 0.02.
    if (m_sum >= m_fScaleTime)
        m_sum -= m_fScaleTime;
    if (!m_ScaledTransform)
        return;
    const float progress = InverseLerp(0.0f, m_fScaleTime, m_sum);
    const Camera& camera = Camera::Main() ? *Camera::Main() : Gui::GetCamera();
    Transform& swept = m_ScaledTransform->GetTransform();
    // With an orthographic size of 10, progress 0.25 puts x at 7.5, and x nears 0 as progress
    // nears 1.
    swept.SetLocalPosition({(1.0f - progress) * camera.orthographicSize, 0.0f, kInFront});
    swept.SetLocalScale(Lerp(m_v3MinScale, m_v3MaxScale, progress));
}

} // namespace TQ_SnowboardGame::UI
