#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"

class SceneObject;

/// Trace points for chasing a fault. They are silent: nothing is written and nothing is kept.
class TQDebug {
public:
    /// Six upper-case hexadecimal digits; alpha is left out.
    static std::string ColorToHex(Color color);

    static void Log(std::string_view /*text*/, const SceneObject* /*context*/ = nullptr) {}
    static void Log(std::string_view /*text*/, Color /*color*/) {}
    /// Green when the condition holds, red otherwise.
    static void ConditionLog(std::string_view text, bool condition);

    /// The lines kept so far, of which there are never any.
    static std::string GetLog() { return {}; }
};
