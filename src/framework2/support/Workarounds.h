#pragma once

#include "framework/workarounds/Workarounds.h"

namespace TQGameplay {

using TQ_GameplayFramework::TQEngineWorkaround;
using TQ_GameplayFramework::TQLightProbeCrashWorkaround;
using TQ_GameplayFramework::TQNoParticlesErrorWorkaround;
using TQ_GameplayFramework::TQNoParticlesErrorWorkaroundComponent;
using TQ_GameplayFramework::TQTVOSReverbZoneWorkaround;

/// Only notes that it has run.
class TQGameServerCrashWorkaround final : public TQEngineWorkaround {
public:
    TQGameServerCrashWorkaround() { ApplyIfActive(); }

    eWorkaroundState GetWorkaroundState() const override { return eWorkaroundState::Disabled; }
    void PerformWorkaround() override { didRun = true; }

    static inline bool didRun = false;
};

/// Switches every scroll view off and on, so that it takes its viewport anew. Widgets lay themselves out as they
/// change, so there is no canvas to update before or after.
class TQViewportMissingWorkaround final : public TQEngineWorkaround {
public:
    TQViewportMissingWorkaround() { ApplyIfActive(); }

    eWorkaroundState GetWorkaroundState() const override { return eWorkaroundState::Active; }
    void PerformWorkaround() override;
};

} // namespace TQGameplay
