#include "server/relay/MatchRelay.h"

#include "engine/net/match/MessageSocket.h"

#include <sys/resource.h>
#include <thread>

#include <asio/io_context.hpp>
#include <fmt/core.h>

#include "server/relay/Matchmaker.h"

namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;

/// Generous, since a game that is loading a level may be slow to speak.
constexpr auto kSilenceLimit = 120s;
/// After a failed accept, most likely for want of file descriptors, trying again at once would only spin.
constexpr auto kAcceptRetryDelay = 100ms;

} // namespace

void AllowManySockets() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

class MatchRelay::Listener {
public:
    explicit Listener(const RelayOptions& options)
        : m_acceptor(m_context, tcp::endpoint(asio::ip::make_address(options.address), options.port)),
          m_port(m_acceptor.local_endpoint().port()), m_matchmaker(options.zone) {
        Accept();
        m_thread = std::jthread([this] { m_context.run(); });
    }

    ~Listener() { m_context.stop(); }

    int Port() const { return m_port; }

private:
    void Accept() {
        m_acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (error) {
                m_retry.expires_after(kAcceptRetryDelay);
                m_retry.async_wait([this](asio::error_code) { Accept(); });
                return;
            }
            Admit(std::make_shared<MessageSocket>(std::move(socket), kSilenceLimit));
            Accept();
        });
    }

    void Admit(const std::shared_ptr<MessageSocket>& socket) {
        const int id = m_matchmaker.Enter({.send = std::bind_front(&MessageSocket::Send, socket),
                                           .close = std::bind_front(&MessageSocket::Close, socket)});
        socket->Start([this, id](const MatchMessage& message) { m_matchmaker.Receive(id, message); },
                      [this, id] { m_matchmaker.Leave(id); });
    }

    asio::io_context m_context{1};
    tcp::acceptor m_acceptor;
    asio::steady_timer m_retry{m_context};
    int m_port;
    Matchmaker m_matchmaker;
    std::jthread m_thread; ///< last, so that it is joined before the rest goes
};

MatchRelay::MatchRelay(const RelayOptions& options) {
    AllowManySockets();
    try {
        m_listener = std::make_unique<Listener>(options);
    } catch (const asio::system_error& error) {
        throw std::runtime_error(fmt::format("cannot serve matches on {} port {}: {}", options.address, options.port,
                                             error.code().message()));
    }
}

MatchRelay::~MatchRelay() = default;

int MatchRelay::Port() const {
    return m_listener->Port();
}
