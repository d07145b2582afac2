#include "Tricklers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include <fmt/core.h>
#include <openssl/ssl.h>

#include "common/WebPaths.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// How closely the clients keep their pace. Coarse, so that thousands of them cost the machine little.
constexpr auto kTick = 10ms;

template <auto Free>
struct Deleter {
    void operator()(auto* object) const { Free(object); }
};

using Connection = std::unique_ptr<SSL, Deleter<SSL_free>>;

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

/// Longer than the test will ever see sent.
std::string SlowRequest() {
    const std::string body = "data=" + std::string(200, '0');
    return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                       "Content-Length: {}\r\n\r\n{}",
                       WebPaths::kLeaderboard, body.size(), body);
}

} // namespace

struct Tricklers::Client {
    enum class State { Waiting, Connecting, Handshaking, Trickling };

    Stage stage = Stage::Handshake;
    sockaddr_in from{};
    State state = State::Waiting;
    int socket = -1;
    Connection tls;
    std::string bytes; ///< to trickle
    std::size_t sent = 0;
    Clock::time_point connectedAt;
    Clock::time_point nextAt; ///< of the next byte, or the next attempt to connect
};

Tricklers::Tricklers(const Options& options)
    : m_options(options), m_context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free), m_stop(eventfd(0, EFD_CLOEXEC)) {
    in_addr first{};
    inet_pton(AF_INET, options.firstAddress.c_str(), &first);
    for (int number = 0; number < options.count; ++number) {
        auto& client = *m_clients.emplace_back(std::make_unique<Client>());
        client.stage = options.isRequestStageToo && number % 2 == 1 ? Stage::Request : Stage::Handshake;
        client.from = {
            .sin_family = AF_INET,
            .sin_addr = {htonl(ntohl(first.s_addr) + static_cast<std::uint32_t>(number % options.addresses))}};
        if (!Connect(client)) {
            Stop();
            throw std::runtime_error("cannot connect from " + options.firstAddress);
        }
    }
    m_thread = std::thread(&Tricklers::Run, this);
}

Tricklers::~Tricklers() {
    Stop();
}

void Tricklers::Stop() {
    eventfd_write(m_stop, 1);
    if (m_thread.joinable())
        m_thread.join();
    close(m_stop);
    for (const auto& client : m_clients)
        close(client->socket);
}

std::chrono::milliseconds Tricklers::LongestHeld(Stage stage) const {
    return std::chrono::milliseconds(m_longestHeldMs[static_cast<std::size_t>(stage)].load());
}

void Tricklers::Run() {
    constexpr short kHungUp = POLLRDHUP | POLLHUP | POLLERR;
    std::vector<pollfd> waits;
    std::vector<Client*> waiting;
    for (;;) {
        waits.assign(1, {.fd = m_stop, .events = POLLIN});
        waiting.assign(1, nullptr);
        Clock::time_point next = Clock::now() + 1s;
        for (const auto& client : m_clients) {
            using enum Client::State;
            const short events = client->state == Connecting    ? POLLOUT
                                 : client->state == Handshaking ? POLLIN | POLLRDHUP
                                                                : POLLRDHUP;
            if (client->state != Waiting) {
                waits.push_back({.fd = client->socket, .events = events});
                waiting.push_back(client.get());
            }
            if (client->state == Waiting || client->state == Trickling)
                next = std::min(next, client->nextAt);
        }
        const auto timeout = std::max(kTick, std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()));
        if (poll(waits.data(), waits.size(), static_cast<int>(timeout.count())) < 0 || waits[0].revents != 0)
            return;

        for (std::size_t index = 1; index < waits.size(); ++index) {
            Client& client = *waiting[index];
            const short events = waits[index].revents;
            bool isOn = true;
            if (client.state == Client::State::Connecting && events != 0)
                isOn = Start(client);
            else if (client.state == Client::State::Handshaking && (events & POLLIN))
                isOn = ReadHandshake(client);
            else
                isOn = (events & kHungUp) == 0;
            if (!isOn)
                HangUp(client);
        }
        const Clock::time_point now = Clock::now();
        for (const auto& client : m_clients) {
            if (client->nextAt > now)
                continue;
            if (client->state == Client::State::Waiting && !Connect(*client))
                client->nextAt = now + m_options.pause;
            else if (client->state == Client::State::Trickling && !Trickle(*client))
                HangUp(*client);
        }
    }
}

bool Tricklers::Connect(Client& client) {
    const sockaddr_in to{.sin_family = AF_INET,
                         .sin_port = htons(static_cast<std::uint16_t>(m_options.port)),
                         .sin_addr = {htonl(INADDR_LOOPBACK)}};
    client.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    client.connectedAt = Clock::now();
    if (bind(client.socket, reinterpret_cast<const sockaddr*>(&client.from), sizeof client.from) == 0 &&
        (connect(client.socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 || errno == EINPROGRESS)) {
        client.state = Client::State::Connecting;
        return true;
    }
    close(client.socket);
    client.socket = -1;
    return false;
}

bool Tricklers::Start(Client& client) {
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(client.socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
        return false;
    ++m_held;
    client.state = Client::State::Handshaking;
    client.tls.reset(SSL_new(m_context.get()));
    SSL_set_bio(client.tls.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
    SSL_set_connect_state(client.tls.get());
    client.sent = 0;
    client.nextAt = Clock::now();
    if (client.stage == Stage::Request)
        return Handshake(client);
    SSL_do_handshake(client.tls.get());
    client.bytes = Pending(client.tls.get());
    client.state = Client::State::Trickling;
    return true;
}

bool Tricklers::Handshake(Client& client) {
    const int result = SSL_do_handshake(client.tls.get());
    if (!SendAll(client.socket, Pending(client.tls.get())))
        return false;
    if (result != 1)
        return SSL_get_error(client.tls.get(), result) == SSL_ERROR_WANT_READ;
    client.bytes = SlowRequest();
    client.state = Client::State::Trickling;
    return true;
}

bool Tricklers::ReadHandshake(Client& client) {
    char buffer[16384];
    const ssize_t length = recv(client.socket, buffer, sizeof buffer, 0);
    if (length <= 0)
        return false;
    BIO_write(SSL_get_rbio(client.tls.get()), buffer, static_cast<int>(length));
    return Handshake(client);
}

bool Tricklers::Trickle(Client& client) {
    client.nextAt += m_options.pause;
    if (client.sent == client.bytes.size())
        return true;
    std::string record = client.bytes.substr(client.sent++, 1);
    if (client.stage == Stage::Request) {
        SSL_write(client.tls.get(), record.data(), 1);
        record = Pending(client.tls.get());
    }
    return SendAll(client.socket, record);
}

void Tricklers::HangUp(Client& client) {
    if (client.state != Client::State::Connecting) {
        --m_held;
        const auto held = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - client.connectedAt);
        std::atomic<long>& longest = m_longestHeldMs[static_cast<std::size_t>(client.stage)];
        for (long before = longest.load();
             held.count() > before && !longest.compare_exchange_weak(before, held.count());)
            ;
    }
    close(client.socket);
    client.socket = -1;
    client.tls.reset();
    client.state = Client::State::Waiting;
    client.nextAt = Clock::now() + m_options.pause;
}
