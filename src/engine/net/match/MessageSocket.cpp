/*
 * Carries whole messages over a TCP socket in both directions without blocking. Incoming chunks
 * pile up in m_received until DeliverFrames can cut complete frames from them, while outgoing
 * frames collect in m_queued as one batch at a time goes out from m_writing. One deadline serves
 * both for the peer's silence and for the farewell after Close. Abort closes the socket, which
 * makes the pending read fail, and the handler of that read is what reports the end.
 */
#include "engine/net/match/MessageSocket.h"

#include <asio/write.hpp>

namespace {

/// Minutes of a match's traffic: a peer this far behind is not coming back.
constexpr std::size_t kMaxQueuedBytes = 256 * 1024;
// How long Close lets unsent bytes go on before the socket is closed regardless.
constexpr std::chrono::milliseconds kFarewellTime{500};

} // namespace

MessageSocket::MessageSocket(asio::ip::tcp::socket socket, std::chrono::milliseconds silenceLimit,
                             MatchMessage::Limits limits)
    : m_socket(std::move(socket)), m_timer(m_socket.get_executor()), m_silenceLimit(silenceLimit), m_limits(limits),
      m_deadline(Clock::now() + silenceLimit) {
    asio::error_code ignored;
    m_socket.set_option(asio::ip::tcp::no_delay(true), ignored);
}

// The read's handler calls both functions without a check, so neither may be empty. A shared_ptr
// must already own the socket, or shared_from_this throws.
void MessageSocket::Start(std::function<bool(MatchMessage)> onMessage, std::function<void()> onClosed) {
    m_onMessage = std::move(onMessage);
    m_onClosed = std::move(onClosed);
    Read();
    WatchDeadline();
}

void MessageSocket::Read() {
    m_socket.async_read_some(asio::buffer(m_chunk),
                             [this, self = shared_from_this()](asio::error_code error, std::size_t count) {
                                 // While closing, incoming bytes are dropped, but reading goes on
                                 // so that there is a pending read to end.
                                 if (!error && !m_closing)
                                     m_received.insert(m_received.end(), m_chunk.begin(), m_chunk.begin() + count);
                                 if (!error && DeliverFrames()) {
                                     Read();
                                     return;
                                 }
                                 // However the socket ends, its pending read ends here.
                                 Abort();
                                 // Letting go of both handlers frees what they captured, which
                                 // could otherwise keep this socket alive in a cycle.
                                 m_onMessage = nullptr;
                                 std::exchange(m_onClosed, nullptr)();
                             });
}

bool MessageSocket::DeliverFrames() {
    std::span<const std::uint8_t> rest = m_received;
    while (!m_closing && rest.size() >= MatchMessage::kHeaderSize) {
        const std::size_t size = ReadNumber(rest.first<MatchMessage::kHeaderSize>());
        // Judged by the length alone, before the body has come, so an oversized frame is never
        // gathered in m_received.
        if (size > m_limits.bodySize)
            return false;
        // A body of 10 bytes needs 14 in all; if 12 are here, they stay for the next read.
        if (rest.size() < MatchMessage::kHeaderSize + size)
            break;
        std::optional<MatchMessage> message =
            MatchMessage::Decode(rest.subspan(MatchMessage::kHeaderSize, size), m_limits);
        if (!message)
            return false;
        rest = rest.subspan(MatchMessage::kHeaderSize + size);
        // The handler may call Close, whose shorter deadline must not be pushed back by this
        // message.
        if (m_onMessage(std::move(*message)) && !m_closing)
            m_deadline = Clock::now() + m_silenceLimit;
    }
    // Erased only now, because `rest` is a view into m_received throughout the loop.
    m_received.erase(m_received.begin(), m_received.end() - rest.size());
    return true;
}

void MessageSocket::Send(const MatchMessage& message) {
    if (m_closing)
        return;
    message.AppendFrameTo(m_queued);
    if (m_queued.size() > kMaxQueuedBytes)
        Abort();
    else if (m_writing.empty())
        Write();
}

void MessageSocket::Write() {
    // The write refers to m_writing until it completes, so the buffer must not change meanwhile;
    // later messages gather in m_queued and leave together.
    std::swap(m_writing, m_queued);
    asio::async_write(m_socket, asio::buffer(m_writing),
                      [this, self = shared_from_this()](asio::error_code error, std::size_t) {
                          m_writing.clear();
                          if (!error && !m_queued.empty())
                              Write();
                          else if (error || m_closing)
                              Abort();
                      });
}

void MessageSocket::Close() {
    if (std::exchange(m_closing, true))
        return;
    if (m_writing.empty()) {
        Abort();
    } else {
        // The timer may be set for much later, so it has to be started anew for the nearer
        // deadline.
        m_deadline = Clock::now() + kFarewellTime;
        WatchDeadline();
    }
}

void MessageSocket::WatchDeadline() {
    m_timer.expires_at(m_deadline);
    m_timer.async_wait([this, self = shared_from_this()](asio::error_code cancelled) {
        if (cancelled || !m_socket.is_open())
            return;
        // News only moves m_deadline and leaves the timer alone. With a limit of 10 s and news at
        // 9 s, the timer wakes at 10 s and sleeps on until 19 s.
        if (Clock::now() < m_deadline)
            WatchDeadline();
        else
            Abort();
    });
}

void MessageSocket::Abort() {
    m_closing = true;
    asio::error_code ignored;
    m_socket.close(ignored);
    m_timer.cancel();
}
