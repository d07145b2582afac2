#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "server/web/WebService.h"

/// Leaderboard requests as the game makes them, for the web benchmarks.
namespace WebClient {

using Clock = std::chrono::steady_clock;

/// The text of a request for the board, or of a post when `figures` holds the track's, combo's and career's.
/// Each name has a device of its own.
std::string LeaderboardText(const WebKeys& keys, const std::string& name, const std::string& board,
                            const std::string& figures = "0#0#0");

/// Sends `text` from that loopback address and gives how long the answer took, or nothing when it failed or held no
/// board. `status` gets the reply's status, 0 when none came.
std::optional<Clock::duration> AskLeaderboard(const WebServiceSettings& settings, int port, const std::string& text,
                                              const std::string& fromAddress = "127.0.0.1", long* status = nullptr);

} // namespace WebClient
