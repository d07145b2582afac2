#pragma once

#include <chrono>

/// How long a game that has asked to host or join waits to meet its opponent before it offers its player another try.
/// The match server lets a private host keep its name for a little longer than this while nobody meets it.
inline constexpr std::chrono::seconds kOpponentWait{20};
