#include "server/web/ConnectionGuard.h"

#include <sys/socket.h>

#include <openssl/ssl.h>

#include "server/PeerAddress.h"

namespace {

thread_local bool t_isTurningAway = false;

/// Where the guard hangs on its context.
int GuardIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

/// Empty when the peer has gone already.
std::string PeerAddress(int socket) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) != 0)
        return {};
    return AddressGroup(reinterpret_cast<const sockaddr&>(peer));
}

} // namespace

ConnectionGuard::TurnAway::TurnAway() {
    t_isTurningAway = true;
}

ConnectionGuard::TurnAway::~TurnAway() {
    t_isTurningAway = false;
}

ConnectionGuard::ConnectionGuard(Limits limits) : m_limits(limits), m_watcher(&ConnectionGuard::HangUpLate, this) {}

ConnectionGuard::~ConnectionGuard() {
    {
        const std::scoped_lock lock(m_mutex);
        m_isStopping = true;
    }
    m_changed.notify_all();
    m_watcher.join();
}

/// Freeing a connection frees what is kept here, which releases it.
int ConnectionGuard::AdmittedIndex() {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &OnFree);
    return index;
}

void ConnectionGuard::Watch(SSL_CTX* context) {
    SSL_CTX_set_ex_data(context, GuardIndex(), this);
    SSL_CTX_set_info_callback(context, &OnInfo);
}

/// The handshake starts when a thread takes the connection up, before the client has sent anything.
void ConnectionGuard::OnInfo(const SSL* connection, int where, int) {
    auto* guard = static_cast<ConnectionGuard*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(connection), GuardIndex()));
    // A renegotiation starts a handshake too, but not a new exchange.
    if (!(where & SSL_CB_HANDSHAKE_START) || !guard || SSL_get_ex_data(connection, AdmittedIndex()))
        return;
    if (t_isTurningAway)
        shutdown(SSL_get_fd(connection), SHUT_RDWR);
    else
        guard->Admit(const_cast<SSL*>(connection));
}

void ConnectionGuard::OnFree(void* connection, void* guard, CRYPTO_EX_DATA*, int, long, void*) {
    if (guard)
        static_cast<ConnectionGuard*>(guard)->Release(static_cast<SSL*>(connection));
}

void ConnectionGuard::Admit(SSL* connection) {
    const int socket = SSL_get_fd(connection);
    std::string address = PeerAddress(socket);
    const std::scoped_lock lock(m_mutex);
    std::size_t& count = m_perAddress[address];
    // Without the mark, nothing would release the connection, and its socket could be shut down after reuse.
    if (address.empty() || count >= m_limits.perAddress || !SSL_set_ex_data(connection, AdmittedIndex(), this)) {
        if (count == 0)
            m_perAddress.erase(address);
        shutdown(socket, SHUT_RDWR);
        return;
    }
    ++count;
    m_admitted.emplace(connection, Admitted{.socket = socket,
                                            .address = std::move(address),
                                            .deadline = std::chrono::steady_clock::now() + m_limits.deadline});
    m_changed.notify_all();
}

void ConnectionGuard::Release(SSL* connection) {
    const std::scoped_lock lock(m_mutex);
    const auto admitted = m_admitted.find(connection);
    if (admitted == m_admitted.end())
        return;
    if (--m_perAddress[admitted->second.address] == 0)
        m_perAddress.erase(admitted->second.address);
    m_admitted.erase(admitted);
}

void ConnectionGuard::HangUpLate() {
    std::unique_lock lock(m_mutex);
    while (!m_isStopping) {
        const auto now = std::chrono::steady_clock::now();
        auto next = std::chrono::steady_clock::time_point::max();
        for (auto& [connection, admitted] : m_admitted) {
            if (admitted.isHungUp)
                continue;
            if (admitted.deadline <= now) {
                // Its socket stays open until the connection is released, which takes this lock.
                shutdown(admitted.socket, SHUT_RDWR);
                admitted.isHungUp = true;
            } else {
                next = std::min(next, admitted.deadline);
            }
        }
        if (next == std::chrono::steady_clock::time_point::max())
            m_changed.wait(lock);
        else
            m_changed.wait_until(lock, next);
    }
}
