#pragma once

#include "framework/timers/TimerOwner.h"
#include "framework2/Shared.h"

namespace TQGameplay {

class TQWorldInfo;

/// The base of everything in a session of this framework. An override of OnActivate, OnDeactivate or Tick calls the
/// version here.
class TQFrameworkBehaviour : public TQ_Timers::TimerOwner {
public:
    static void Describe(TypeBuilder<TQFrameworkBehaviour>& type);

    /// Calls the described method of that name on the objects of this framework's active behaviours.
    static void FrameworkEvent(std::string_view message, const std::any& argument = {});
    /// Null only while the application quits.
    static TQWorldInfo* WorldInfo();

    void OnActivate() override;
    void OnDeactivate() override;
};

} // namespace TQGameplay
