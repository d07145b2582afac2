#pragma once

#include <functional>

namespace TQPlugin::TQPattern {

/// One state of a TQStateMachine. Any of the actions may be empty.
struct TQState {
    std::function<void()> InitMethod;
    std::function<void()> UpdateMethod;
    std::function<void()> FinalizeMethod;
};

} // namespace TQPlugin::TQPattern
