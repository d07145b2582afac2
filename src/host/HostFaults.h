#pragma once

/// The ways in which a phone's services go wrong, so that the game's answers to them can be tried.
enum class HostFault {
    SignInRefused,
    AuthorisationLost, ///< the games service's screens answer "not authorised"
    ReportRefused,     ///< of a score or an achievement
    SavedGameTimeout,
    SavedGameError,
    ClockBroken,
    PushTokenRefused,
    LibraryMissing, ///< no native entry point can be found
    Count,
};

namespace HostFaults {

void Set(HostFault fault, bool happens = true);
bool Happens(HostFault fault);

} // namespace HostFaults
