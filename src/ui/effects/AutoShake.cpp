/*
 * Places the object at a new random offset from its rest position at intervals, or holds it at
 * rest.
 */
#include "ui/effects/AutoShake.h"

#include "framework/quality/TQQualitySettings.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame::UI {

void AutoShake::Describe(TypeBuilder<AutoShake>& type) {
    type.Name("TQ_SnowboardGame.UI.AutoShake").Base<Component>();
    type.Field("shakeDelta", &AutoShake::m_shakeDelta);
    type.Field("updateTime", &AutoShake::m_updateTime);
    type.Field("isActive", &AutoShake::m_isActive);
}

void AutoShake::Tick() {
    // Only shaking waits for the interval, so after StopShake the next tick restores the rest
    // position.
    if (m_isActive && Time::Now() - m_movedAt < m_updateTime)
        return;
    m_movedAt = Time::Now();
    // Each offset is taken from rest, not from the last position, so the jitter cannot wander.
    Vector3 position = m_rest;
    if (m_isActive && TQQualitySettings::uiAnimationActive) {
        for (const int axis : {0, 1, 2})
            position[axis] += m_random.Range(-1.0f, 1.0f) * m_shakeDelta[axis];
    }
    GetTransform().SetLocalPosition(position);
}

} // namespace TQ_SnowboardGame::UI
