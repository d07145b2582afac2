/*
 * Derives the scale from how far game time is from a peak, so starting a bump only has to set the
 * peak and the sign.
 */
#include "ui/effects/FontBumpEffect.h"

namespace TQ_SnowboardGame::UI {

EnumNames DescribeEnum(FontBumpEffect::eBumpDirection) {
    return {{"ALL", FontBumpEffect::eBumpDirection::ALL}, {"Y", FontBumpEffect::eBumpDirection::Y}};
}

void FontBumpEffect::Describe(TypeBuilder<FontBumpEffect>& type) {
    type.Name("TQ_SnowboardGame.UI.FontBumpEffect").Base<Component>();
    type.Field("looping", &FontBumpEffect::m_looping);
    type.Field("direction", &FontBumpEffect::m_direction);
    type.Field("bumpScale", &FontBumpEffect::m_bumpScale);
    type.Field("totalBumpTime", &FontBumpEffect::m_totalBumpTime);
}

void FontBumpEffect::Start(bool isBump) {
    m_isBump = isBump;
    // The peak lies one bump time ahead: started at 10 with 0.1, it peaks at 10.1 and is over at
    // 10.2.
    m_lastBumpTime = Time::Now() + m_totalBumpTime;
}

void FontBumpEffect::LateTick() {
    const float strength = InverseLerp(m_totalBumpTime, 0.0f, std::abs(Time::Now() - m_lastBumpTime));
    // At the peak a bumpScale of 0.1 gives 1.1, or 0.9 after Debump.
    const float scale = 1.0f + strength * (m_isBump ? m_bumpScale : -m_bumpScale);
    GetTransform().SetLocalScale(m_direction == eBumpDirection::ALL ? Vector3(scale) : Vector3(1.0f, scale, 1.0f));
    // The initial peak lies far in the past, so a looping effect starts by itself. Each repeat is
    // a Bump, even after a Debump.
    if (m_looping && Time::Now() > m_lastBumpTime + m_totalBumpTime)
        Bump();
}

} // namespace TQ_SnowboardGame::UI
