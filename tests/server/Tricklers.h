#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// Clients of the worst kind for a server that gives each connection a thread: from one loopback address, each sends
/// one byte a second, either of its TLS handshake or, with the handshake done, of its request. Whenever the server
/// hangs up, a client waits a second and connects again. They stop when destroyed.
class Tricklers {
public:
    enum class Stage { Handshake, Request };

    /// `count` clients, alternately at either stage. Returns once each has connected; throws std::runtime_error when
    /// one cannot.
    Tricklers(int count, const std::string& fromAddress, int port);
    ~Tricklers();

    /// The longest that the server has let one connection at that stage trickle before it hung up.
    std::chrono::milliseconds LongestHeld(Stage stage) const;

private:
    void Run(Stage stage, int socket);
    /// Trickles over one connection until the server hangs up, then gives how long that took; empty once stopped.
    std::optional<std::chrono::milliseconds> Trickle(Stage stage, int socket) const;
    int Connect() const;
    /// Waits up to a second; false when the server has hung up on the socket or the clients are stopped.
    bool Pause(int socket) const;
    void Stop();

    std::string m_fromAddress;
    int m_port;
    int m_stop; ///< an event descriptor, signalled once to stop them all
    std::array<std::atomic<long>, 2> m_longestHeldMs{};
    std::vector<std::thread> m_clients;
};
