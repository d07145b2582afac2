#pragma once

#include "engine/scene/Component.h"
#include "framework/session/TQFrameworkConst.h"
#include "framework/timers/TimerList.h"

namespace TQ_GameplayFramework {

using TQ_Timers::TimerPtr;
using TQ_Timers::TQTimer;

class TQWorldInfo;

/// The base of everything in a game session: it owns timers, and its object hears framework events while it is active.
/// An override of OnActivate, OnDeactivate or Tick calls the version here.
class TQFrameworkBehaviour : public Component {
public:
    static void Describe(TypeBuilder<TQFrameworkBehaviour>& type);

    /// Calls the described method of that name on every component of every object that carries an active framework
    /// behaviour, before it returns. A receiver that throws is logged, and the rest still hear it.
    static void FrameworkEvent(std::string_view message, const std::any& argument = {});

    /// Null only while the application quits.
    static TQWorldInfo* WorldInfo();

    void OnActivate() override;
    void OnDeactivate() override;
    void Tick() override { TickTimers(); }

    /// The timer runs on game time while this behaviour is active and is not ticked once it is gone, so the action may
    /// capture `this`. Once stopped or finished it is dropped at the next tick, and has to be made anew.
    TimerPtr SetTimer(float seconds, std::function<void()> action, int loopCount = 0);
    TimerPtr SetTimer(float seconds, std::function<void()> action, bool isCountUpTimer, int loopCount);
    void RemoveTimer(const TimerPtr& timer) { m_timers.Remove(timer); }
    void TickTimers() { m_timers.Tick(Time::Delta()); }

private:
    TQ_Timers::TimerList m_timers;
};

} // namespace TQ_GameplayFramework
