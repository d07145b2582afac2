#include "server/relay/RelayLane.h"

#include <utility>

#include <asio/executor_work_guard.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include "engine/core/Log.h"

RelayLane::RelayLane() {
    // A socket object, even one not yet opened, has the context set up its event loop, which needs files of its own.
    // Done now, a lack of files later cannot stop the lane, and one now stops the server from starting.
    const asio::ip::tcp::socket unopened(m_context);
    m_thread = std::jthread([this] {
        // A lane without connections still waits for some.
        const auto idle = asio::make_work_guard(m_context);
        // What a handler throws leaves its own connection in whatever state, and the lane goes on with the others.
        for (bool isDone = false; !isDone;) {
            Log::Guard([&] {
                m_context.run();
                isDone = true;
            });
        }
    });
}

bool RelayLane::HandOver(std::shared_ptr<MessageSocket> socket, MatchMessage message) {
    return Add({std::move(socket), std::move(message)});
}

bool RelayLane::HandOverClose(std::shared_ptr<MessageSocket> socket) {
    return Add({std::move(socket), std::nullopt});
}

bool RelayLane::Add(Errand errand) {
    const std::scoped_lock lock(m_mutex);
    m_errands.push_back(std::move(errand));
    return !std::exchange(m_woken, true);
}

void RelayLane::Wake() {
    asio::post(m_context, [this] { RunErrands(); });
}

void RelayLane::RunErrands() {
    {
        const std::scoped_lock lock(m_mutex);
        std::swap(m_running, m_errands);
        m_woken = false;
    }
    for (Errand& errand : m_running) {
        if (errand.message)
            errand.socket->Send(*errand.message);
        else
            errand.socket->Close();
    }
    m_running.clear();
}

void RelayLane::Stop() {
    m_context.stop();
    if (m_thread.joinable())
        m_thread.join();
}
