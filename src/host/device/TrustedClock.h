#pragma once

#include "common/DateTime.h"

/// A clock that the player cannot set back by a little: it remembers the latest time that it has told, also across
/// restarts, and stands there while the device's clock is behind it by up to a day. A device clock further behind is
/// believed, and the latest time taken as one that a wrong clock told: so a clock that was once far ahead, or a stored
/// time far in the future, costs a day at most.
namespace TrustedClock {

/// Throws std::runtime_error when the clock cannot be read.
DateTime Now();

} // namespace TrustedClock
