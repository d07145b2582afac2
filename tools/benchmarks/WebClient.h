#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "server/web/WebService.h"

/// Requests as the game makes them, for the web benchmarks.
namespace WebClient {

using Clock = std::chrono::steady_clock;

/// The text of a request for the board, or of a post when `figures` holds the track's, combo's and career's.
/// Each name has a device of its own.
std::string LeaderboardText(const WebKeys& keys, const std::string& name, const std::string& board,
                            const std::string& figures = "0#0#0");

/// What became of a request, each time from its start.
struct Outcome {
    long status = 0;              ///< 0 when no reply came
    Clock::duration connected{};  ///< when the server had taken the connection
    Clock::duration handshaken{}; ///< when the TLS handshake was done
    Clock::duration answering{};  ///< when the first byte of the reply came
};

/// The form of the device-count, e-mail or push request of that device, as the game posts it.
std::string DeviceCountForm(const WebKeys& keys, const std::string& device);
std::string EmailForm(const WebKeys& keys, const std::string& device);
std::string PushForm(const WebKeys& keys, const std::string& device);

/// Posts `form` to that path from that loopback address and gives the reply's status, 0 when none came.
long Send(const WebServiceSettings& settings, int port, const char* path, const std::string& form,
          const std::string& fromAddress = "127.0.0.1", Outcome* outcome = nullptr, std::string* reply = nullptr);

/// The form that carries a leaderboard request's text.
std::string LeaderboardForm(const WebKeys& keys, const std::string& text);

/// Sends `text` from that loopback address and gives how long the answer took, or nothing when it failed or held no
/// board.
std::optional<Clock::duration> AskLeaderboard(const WebServiceSettings& settings, int port, const std::string& text,
                                              const std::string& fromAddress = "127.0.0.1", Outcome* outcome = nullptr);

} // namespace WebClient
