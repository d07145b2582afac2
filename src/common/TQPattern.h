#pragma once

#include "common/TQSingleton.h"
#include "common/TQStateMachine.h"

/// The patterns under their older namespace.
namespace TQPattern {
using TQPlugin::TQPattern::TQSingleton;
using TQPlugin::TQPattern::TQState;
using TQPlugin::TQPattern::TQStateMachine;
} // namespace TQPattern
