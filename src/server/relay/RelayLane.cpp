#include "server/relay/RelayLane.h"

#include <utility>

#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>

RelayLane::RelayLane() {
    m_thread = std::jthread([this] {
        // A lane without connections still waits for some.
        const auto idle = asio::make_work_guard(m_context);
        m_context.run();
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
