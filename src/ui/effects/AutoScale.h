#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

/// Sweeps an object towards the middle while it grows, over and over.
class AutoScale : public Component {
public:
    static void Describe(TypeBuilder<AutoScale>& type);

    void Tick() override;

private:
    float m_fScaleTime = 1.0f; ///< seconds
    Vector3 m_v3MinScale = kOne;
    Vector3 m_v3MaxScale = kOne;
    Handle<SceneObject> m_ScaledTransform;
    float m_sum = 0.0f;
};

} // namespace TQ_SnowboardGame::UI
