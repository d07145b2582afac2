#pragma once

#include <string>

#include "common/DateTime.h"

/// A clock that no setting of the device's date moves while the machine runs: at its first reading after the machine
/// starts that finds the device's clock between 2000 and 9999, it takes that clock as the time of that start, keeps
/// that in the preferences (so that restarts of the game keep it too), and from then on tells that start plus the time
/// that has really passed since, sleep included. Only a new start of the machine, or the preferences read on another
/// machine, takes the device's clock again, however wrong it is then.
namespace TrustedClock {

/// Throws std::runtime_error when the clock cannot be read.
DateTime Now();
/// Names what Now() counts from: the same for as long as the machine runs, another after it starts again. Empty where
/// the system cannot tell one start from another, or before that first reading, and Now() then tells the device's
/// clock.
std::string Reference();

} // namespace TrustedClock
