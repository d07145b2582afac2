#pragma once

#include <memory>
#include <string>

struct RelayOptions {
    std::string address = "127.0.0.1";
    int port = 9933; ///< 0 takes any free one
    std::string zone = "Zedezedodori_d2";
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
