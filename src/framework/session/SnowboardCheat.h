#pragma once

#include <functional>
#include <string_view>

#include "engine/input/Input.h"

namespace TQ_SnowboardGame {

/// Where screens offer their debug actions. The shipped game has no cheat menu, so nothing is kept and nothing runs.
struct SnowboardCheat {
    static constexpr bool GLOBAL_DEBUG = false;

    static void AddCheat(std::string_view /*name*/, const std::function<void()>& /*action*/) {}
    static void RemoveCheat(std::string_view /*name*/) {}
    static void AddKeyCheat(Key /*key*/, const std::function<void()>& /*action*/) {}
    static void RemoveKeyCheat(Key /*key*/) {}
    static bool IsOpen() { return false; }
};

} // namespace TQ_SnowboardGame
