/*
 * Moves its object in each late frame according to the current screen shape, so a resized screen
 * is followed without any notification.
 */
#include "framework/components/AspectRatioTransform.h"

#include "engine/core/Screen.h"

void AspectRatioTransform::Describe(TypeBuilder<AspectRatioTransform>& type) {
    type.Name("AspectRatioTransform").Base<Component>();
    type.Field("firstAspect", &AspectRatioTransform::m_firstAspect);
    type.Field("firstPosition", &AspectRatioTransform::m_firstPosition);
    type.Field("secondAspect", &AspectRatioTransform::m_secondAspect);
    type.Field("secondPosition", &AspectRatioTransform::m_secondPosition);
}

void AspectRatioTransform::LateTick() {
    const float aspect = Screen::Aspect();
    const float range = m_secondAspect - m_firstAspect;
    // With aspects 1.5 and 2.0, a screen of 1.75 gives 0.25 / 0.5 = 0.5, halfway. Equal aspects
    // would divide by zero, so they select the first position.
    const float blend = range == 0.0f ? 0.0f : (aspect - m_firstAspect) / range;
    if (std::exchange(m_loggedAspect, aspect) != aspect)
        Log::Info("norm:{}", blend);
    GetTransform().SetLocalPosition(Lerp(m_firstPosition, m_secondPosition, blend));
}
