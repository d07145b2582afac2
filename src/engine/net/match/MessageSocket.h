#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include "engine/net/match/MatchMessage.h"

/// One end of a match connection, for client and server alike. Use it only on its I/O context's thread. It keeps itself
/// alive until it has closed, which it does by itself when the peer breaks the protocol, falls silent or stops reading.
class MessageSocket : public std::enable_shared_from_this<MessageSocket> {
public:
    /// `limits` are those of what the other end sends. The peer is silent until a whole message has come that
    /// `onMessage` calls news, so that the bytes of a frame that it never finishes do not keep the connection: each
    /// frame must be complete within `silenceLimit` of the last news.
    MessageSocket(asio::ip::tcp::socket socket, std::chrono::milliseconds silenceLimit, MatchMessage::Limits limits);

    /// `onMessage` gives whether the message is news. `onClosed` is called once, and never from inside Send or Close.
    void Start(std::function<bool(MatchMessage)> onMessage, std::function<void()> onClosed);
    void Send(const MatchMessage& message);
    /// Delivers nothing more, and gives what has been sent a moment to go out.
    void Close();

private:
    using Clock = std::chrono::steady_clock;

    void Read();
    /// False when the bytes are not frames.
    bool DeliverFrames();
    void Write();
    void WatchDeadline();
    void Abort();

    asio::ip::tcp::socket m_socket;
    asio::steady_timer m_timer;
    std::chrono::milliseconds m_silenceLimit;
    MatchMessage::Limits m_limits;
    Clock::time_point m_deadline;
    std::function<bool(MatchMessage)> m_onMessage;
    std::function<void()> m_onClosed;
    std::array<std::uint8_t, 2048> m_chunk;
    NetBytes m_received;
    NetBytes m_queued;
    NetBytes m_writing; ///< empty when no write is under way
    bool m_closing = false;
};
