#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

/// Jitters its object about the place where it was made, if the quality preset animates the interface.
class AutoShake : public Component {
public:
    static void Describe(TypeBuilder<AutoShake>& type);

    void OnCreate() override { m_rest = GetTransform().LocalPosition(); }
    void Tick() override;

    void Shake() { m_isActive = true; }
    void StopShake() { m_isActive = false; }
    bool IsShaking() const { return m_isActive; }

    Vector3 m_shakeDelta = kZero; ///< the most each way
    float m_updateTime = 0.1f;    ///< seconds between moves

private:
    bool m_isActive = false;
    Vector3 m_rest; ///< local, so it follows the stretch of the screen
    float m_movedAt = 0.0f;
    Random m_random;
};

} // namespace TQ_SnowboardGame::UI
