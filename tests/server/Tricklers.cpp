#include "Tricklers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/ssl.h>

#include "common/WebPaths.h"

namespace {

using Clock = std::chrono::steady_clock;
using Context = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;
using Connection = std::unique_ptr<SSL, decltype(&SSL_free)>;

bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

/// What TLS has written and not yet sent.
std::string Pending(SSL* connection) {
    std::string bytes;
    char buffer[4096];
    for (int length; (length = BIO_read(SSL_get_wbio(connection), buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(length));
    return bytes;
}

/// False when the server hangs up or `stop` is signalled first.
bool CompleteHandshake(SSL* connection, int socket, int stop) {
    for (;;) {
        const int result = SSL_do_handshake(connection);
        if (!SendAll(socket, Pending(connection)))
            return false;
        if (result == 1)
            return true;
        if (SSL_get_error(connection, result) != SSL_ERROR_WANT_READ)
            return false;
        pollfd waits[] = {{.fd = socket, .events = POLLIN}, {.fd = stop, .events = POLLIN}};
        if (poll(waits, 2, -1) < 0 || waits[1].revents != 0)
            return false;
        char buffer[16384];
        const ssize_t length = recv(socket, buffer, sizeof buffer, 0);
        if (length <= 0)
            return false;
        BIO_write(SSL_get_rbio(connection), buffer, static_cast<int>(length));
    }
}

/// Longer than the test will ever see sent.
std::string SlowRequest() {
    const std::string body = "data=" + std::string(200, '0');
    return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                       "Content-Length: {}\r\n\r\n{}",
                       WebPaths::kLeaderboard, body.size(), body);
}

} // namespace

Tricklers::Tricklers(int count, const std::string& fromAddress, int port)
    : m_fromAddress(fromAddress), m_port(port), m_stop(eventfd(0, EFD_CLOEXEC)) {
    for (int client = 0; client < count; ++client) {
        const int socket = Connect();
        if (socket < 0) {
            Stop();
            throw std::runtime_error("cannot connect from " + fromAddress);
        }
        const Stage stage = client % 2 == 0 ? Stage::Handshake : Stage::Request;
        m_clients.emplace_back(&Tricklers::Run, this, stage, socket);
    }
}

Tricklers::~Tricklers() {
    Stop();
}

void Tricklers::Stop() {
    eventfd_write(m_stop, 1);
    for (std::thread& client : m_clients)
        client.join();
    close(m_stop);
}

std::chrono::milliseconds Tricklers::LongestHeld(Stage stage) const {
    return std::chrono::milliseconds(m_longestHeldMs[static_cast<std::size_t>(stage)].load());
}

void Tricklers::Run(Stage stage, int socket) {
    std::atomic<long>& longest = m_longestHeldMs[static_cast<std::size_t>(stage)];
    for (;;) {
        if (socket >= 0) {
            const std::optional<std::chrono::milliseconds> held = Trickle(stage, socket);
            close(socket);
            if (!held)
                return;
            for (long before = longest.load();
                 held->count() > before && !longest.compare_exchange_weak(before, held->count());)
                ;
        }
        if (!Pause(-1))
            return;
        socket = Connect();
    }
}

std::optional<std::chrono::milliseconds> Tricklers::Trickle(Stage stage, int socket) const {
    const Clock::time_point start = Clock::now();
    const Context context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const Connection connection(SSL_new(context.get()), SSL_free);
    SSL_set_bio(connection.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
    SSL_set_connect_state(connection.get());

    bool isTrickling = true;
    std::string bytes;
    if (stage == Stage::Handshake) {
        SSL_do_handshake(connection.get());
        bytes = Pending(connection.get());
    } else {
        isTrickling = CompleteHandshake(connection.get(), socket, m_stop);
        bytes = SlowRequest();
    }
    for (std::size_t sent = 0; isTrickling && sent < bytes.size(); ++sent) {
        std::string record = bytes.substr(sent, 1);
        if (stage == Stage::Request) {
            SSL_write(connection.get(), record.data(), 1);
            record = Pending(connection.get());
        }
        isTrickling = SendAll(socket, record) && Pause(socket);
    }

    pollfd stopped{.fd = m_stop, .events = POLLIN};
    if (poll(&stopped, 1, 0) != 0)
        return std::nullopt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

int Tricklers::Connect() const {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in from{.sin_family = AF_INET};
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(m_port))};
    inet_pton(AF_INET, m_fromAddress.c_str(), &from.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
        connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0)
        return socket;
    close(socket);
    return -1;
}

bool Tricklers::Pause(int socket) const {
    pollfd waits[] = {{.fd = socket, .events = POLLRDHUP}, {.fd = m_stop, .events = POLLIN}};
    return poll(waits, 2, 1000) == 0;
}
