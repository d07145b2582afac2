#pragma once

#include "engine/scene/Component.h"
#include "framework/workarounds/TQEngineWorkaround.h"

namespace TQ_GameplayFramework {

/// Takes the skinned meshes off the light probes.
class TQLightProbeCrashWorkaround final : public TQEngineWorkaround {
public:
    TQLightProbeCrashWorkaround() { ApplyIfActive(); }

    eWorkaroundState GetWorkaroundState() const override { return eWorkaroundState::Obsolete; }
    void PerformWorkaround() override;
};

/// Keeps empty particle systems from being drawn.
class TQNoParticlesErrorWorkaround final : public TQEngineWorkaround {
public:
    TQNoParticlesErrorWorkaround() { ApplyIfActive(); }

    eWorkaroundState GetWorkaroundState() const override { return eWorkaroundState::Obsolete; }
    void PerformWorkaround() override;
};

/// Has its object's particle renderer on only while there is a particle to draw.
class TQNoParticlesErrorWorkaroundComponent : public Component {
public:
    static void Describe(TypeBuilder<TQNoParticlesErrorWorkaroundComponent>& type);

    void OnCreate() override { ShowRenderer(false); }
    void LateTick() override;

private:
    void ShowRenderer(bool shown) const;
};

/// Destroys the reverb zones.
class TQTVOSReverbZoneWorkaround final : public TQEngineWorkaround {
public:
    TQTVOSReverbZoneWorkaround() { ApplyIfActive(); }

    eWorkaroundState GetWorkaroundState() const override { return eWorkaroundState::Disabled; }
    void PerformWorkaround() override;
};

} // namespace TQ_GameplayFramework
