#pragma once

#include "common/DateTime.h"

/// A clock that never runs backwards: it remembers the latest time that it has told, also across restarts, and stands
/// there for as long as the device's clock is behind it.
namespace TrustedClock {

/// Throws std::runtime_error when the clock cannot be read.
DateTime Now();

} // namespace TrustedClock
