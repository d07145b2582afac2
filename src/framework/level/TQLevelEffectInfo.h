#pragma once

#include "engine/core/Reflection.h"

class Camera;

namespace TQ_GameplayFramework::Effects {

/// The base of a level's settings for one camera effect.
class TQLevelEffectInfo {
public:
    static void Describe(TypeBuilder<TQLevelEffectInfo>& type) {
        type.Name("TQ_GameplayFramework.Effects.TQLevelEffectInfo").Field("isEnabled", &TQLevelEffectInfo::m_isEnabled);
    }

    virtual ~TQLevelEffectInfo() = default;

    bool IsEnabled() const { return m_isEnabled; }
    virtual void ApplyEffect(Camera& /*effectCamera*/) {}

protected:
    TQLevelEffectInfo() = default;

private:
    bool m_isEnabled = false;
};

} // namespace TQ_GameplayFramework::Effects
