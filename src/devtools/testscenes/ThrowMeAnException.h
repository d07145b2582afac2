#pragma once

#include "engine/scene/Component.h"

/// Tries the crash reporting, from a button that is bound to CrashForMe.
class ThrowMeAnException : public Component {
public:
    static void Describe(TypeBuilder<ThrowMeAnException>& type);

    void OnCreate() override;
    void CrashForMe() { throw std::runtime_error("Button press exception"); }
};
