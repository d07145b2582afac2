#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

/// Clients of the worst kind for a web server: each sends one byte at a time, at a steady pace, either of its TLS
/// handshake or, with the handshake done, of its request. Whenever the server hangs up, a client waits one such pause
/// and connects again. They all run on one thread, from construction until they are destroyed.
class Tricklers {
public:
    enum class Stage { Handshake, Request };

    struct Options {
        int count = 0;
        std::string firstAddress; ///< of the IPv4 loopback: the clients take it and the next ones in turn
        int addresses = 1;
        int port = 0;
        std::chrono::milliseconds pause{1000}; ///< between two bytes
        bool isRequestStageToo = true;         ///< every other client trickles its request; otherwise none does
    };

    /// Returns once each has begun to connect; throws std::runtime_error when one cannot.
    explicit Tricklers(const Options& options);
    ~Tricklers();

    /// The longest that the server has let one connection at that stage trickle before it hung up.
    std::chrono::milliseconds LongestHeld(Stage stage) const;
    /// How many are connected at the moment, not hung up on.
    int Held() const { return m_held.load(); }

private:
    struct Client;

    void Run();
    /// Each gives false when the server has hung up, or the client could not connect.
    bool Connect(Client& client);
    bool Start(Client& client);
    bool Handshake(Client& client);
    bool ReadHandshake(Client& client);
    bool Trickle(Client& client);
    /// Closes the connection and waits a pause to connect again.
    void HangUp(Client& client);
    void Stop();

    Options m_options;
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> m_context;
    int m_stop; ///< an event descriptor, signalled once to stop them all
    std::vector<std::unique_ptr<Client>> m_clients;
    std::array<std::atomic<long>, 2> m_longestHeldMs{};
    std::atomic<int> m_held = 0;
    std::thread m_thread;
};
