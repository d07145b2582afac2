#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/match/MatchMessage.h"

/// A client's connection to the match server, run by a thread of its own. That thread also pings the server, so the
/// connection outlasts a level load or a pause.
class MatchLink {
public:
    struct Opened {};
    struct Failed {
        std::string cause;
    };
    struct Closed {};
    struct Measured {
        int roundTripMilliseconds;
        int usersInRoom;
    };
    using News = std::variant<Opened, Failed, Closed, Measured, MatchMessage>;

    /// What may wait for TakeNews, counted as it came: each message as its frame and kCostOfAMessage more. A match
    /// brings a couple of kilobytes a second in about fifteen messages, and twice that at most, so this is minutes of
    /// it; a server or an opponent that gets so far ahead is flooding, and is cut off as a lost connection.
    static constexpr std::size_t kMaxWaitingBytes = 2 * 1024 * 1024;
    /// What a message counts for besides its frame, however small it is: it takes a few hundred bytes once read, and
    /// the pump's work on it, if only to throw it out, is worth as much.
    static constexpr std::size_t kCostOfAMessage = 512;
    /// What one TakeNews passes on at most, counted the same way, so that a flood that never fills the bound still
    /// costs each pump little: ten seconds of a match that were held up on the line.
    static constexpr std::size_t kMaxBytesATake = 64 * 1024;

    /// Starts connecting.
    MatchLink(std::string host, int port);
    /// Closes the connection and joins the thread.
    ~MatchLink();

    void Send(MatchMessage message);
    /// What has happened since the last call, in order, and messages of at most kMaxBytesATake between them (at least
    /// one): the rest waits for the next call. After a cut-off that comes last, and is Closed.
    std::vector<News> TakeNews();

private:
    class Worker;

    std::unique_ptr<Worker> m_worker;
};
