#pragma once

#include <chrono>
#include <memory>
#include <string>

struct RelayOptions {
    std::string address = "127.0.0.1";
    int port = 9933; ///< 0 takes any free one
    std::string zone = "Zedezedodori_d2";
    /// A game logs in as soon as it has connected. Connections that say nothing, or only ping, would otherwise pile up
    /// until no more could be opened.
    std::chrono::milliseconds loginTime = std::chrono::seconds(5);
    /// From connecting to hosting or seeking a match, however much it pings meanwhile: one who does neither would
    /// otherwise hold a place for as long as it liked. The game asks to host or join as soon as it is in the lobby, and
    /// enters the lobby as soon as it has logged in, all without waiting for the player: three round trips and a few
    /// frames. Ten seconds leave room for a slow network, and are half of what the game waits for an opponent before
    /// it offers another try.
    std::chrono::milliseconds seekTime = std::chrono::seconds(10);
    /// Without a whole message, or in a match without passing the game on: pings and heartbeats keep no match.
    /// Generous, since a game that is loading a level says nothing to its opponent meanwhile.
    std::chrono::milliseconds silenceLimit = std::chrono::seconds(120);
    /// Files kept from players' connections for the rest of the process, when that is more than the relay keeps anyway.
    std::size_t reservedFiles = 0;
};

/// The match server: pairs players and passes their messages on, on threads of its own, for as long as it lives.
class MatchRelay {
public:
    /// Throws std::runtime_error when it cannot listen there.
    explicit MatchRelay(const RelayOptions& options);
    ~MatchRelay();

    int Port() const;

private:
    class Listener;

    std::unique_ptr<Listener> m_listener;
};

/// Raises this process's limit on open files, whose usual 1,024 would hold only 500 matches.
void AllowManySockets();
