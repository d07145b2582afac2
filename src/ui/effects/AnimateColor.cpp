/*
 * Runs a clock from minus to plus the swing time and tints by its distance from zero, so one value
 * serves both directions.
 */
#include "ui/effects/AnimateColor.h"

#include "engine/gui/GuiElement.h"

namespace TQ_SnowboardGame::UI {

void AnimateColor::Describe(TypeBuilder<AnimateColor>& type) {
    type.Name("TQ_SnowboardGame.UI.AnimateColor").Base<Component>();
    type.Field("baseColor", &AnimateColor::m_baseColor);
    type.Field("targetColor", &AnimateColor::m_targetColor);
    type.Field("animateTime", &AnimateColor::m_animateTime);
}

void AnimateColor::Tick() {
    GuiElement* element = GetComponent<GuiElement>();
    if (!element)
        return;
    m_time += Time::Delta();
    if (m_time >= m_animateTime)
        m_time = -m_animateTime;
    // With a swing time of 1, clock values of -1, -0.5, 0 and 0.5 give the base colour, halfway,
    // the target and halfway back.
    element->tint = Lerp(m_targetColor, m_baseColor, InverseLerp(0.0f, m_animateTime, std::abs(m_time)));
}

void AnimatePulse::OnCreate() {
    AnimateColor::OnCreate();
    if (const GuiElement* element = GetComponent<GuiElement>())
        m_baseColor = element->tint;
    m_targetColor = kClear;
}

} // namespace TQ_SnowboardGame::UI
