#pragma once

#include "engine/scene/Component.h"

/// Adds an echo to the sources that do not bypass it while the listener is near.
class AudioReverbZone : public Component {
public:
    static void Describe(TypeBuilder<AudioReverbZone>& type);

    void OnActivate() override;
    void OnDeactivate() override;

    /// 1 within the least distance, falling to 0 at the greatest.
    float StrengthAt(Vector3 position) const;

private:
    float m_minDistance = 10.0f;
    float m_maxDistance = 15.0f;
};
