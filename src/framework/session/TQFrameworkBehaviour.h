#pragma once

#include "engine/scene/Component.h"
#include "framework/session/TQFrameworkConst.h"
#include "framework/timers/TimerOwner.h"

namespace TQ_GameplayFramework {

using TQ_Timers::TimerPtr;
using TQ_Timers::TQTimer;

class TQWorldInfo;

/// The base of everything in a game session: it owns timers, and its object hears framework events while it is active.
/// An override of OnActivate, OnDeactivate or Tick calls the version here.
class TQFrameworkBehaviour : public TQ_Timers::TimerOwner {
public:
    static void Describe(TypeBuilder<TQFrameworkBehaviour>& type);

    /// Calls the described method of that name on every component of every object that carries an active framework
    /// behaviour, before it returns. A receiver that throws is logged, and the rest still hear it.
    static void FrameworkEvent(std::string_view message, const std::any& argument = {});

    /// Null only while the application quits.
    static TQWorldInfo* WorldInfo();

    void OnActivate() override;
    void OnDeactivate() override;
};

} // namespace TQ_GameplayFramework
