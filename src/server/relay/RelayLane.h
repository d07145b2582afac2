#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <asio/io_context.hpp>

#include "engine/net/match/MessageSocket.h"

/// One thread of the match server, with the connections that it serves. Messages for them can be handed over from any
/// thread, and go out in the order in which they were handed over.
class RelayLane {
public:
    RelayLane();
    ~RelayLane() { Stop(); }

    asio::io_context& Context() { return m_context; }

    /// Each answers true when the caller must then call Wake, which it may do after letting its own locks go.
    bool HandOver(std::shared_ptr<MessageSocket> socket, MatchMessage message);
    bool HandOverClose(std::shared_ptr<MessageSocket> socket);
    void Wake();

    /// Lets what is under way finish, and runs nothing more.
    void Stop();

private:
    struct Errand {
        std::shared_ptr<MessageSocket> socket;
        std::optional<MatchMessage> message; ///< none to close the socket
    };

    bool Add(Errand errand);
    void RunErrands();

    asio::io_context m_context;
    std::mutex m_mutex;
    std::vector<Errand> m_errands; ///< under the mutex
    std::vector<Errand> m_running; ///< on the lane's thread
    bool m_woken = false;          ///< under the mutex: a Wake is owed or under way, and will run what is added
    std::jthread m_thread;
};
