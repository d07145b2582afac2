#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/web/ConnectionGuard.h"
#include "server/web/WebExchange.h"

/// One request over one TLS connection, from the handshake to the hang-up, within one deadline for it all: when that
/// passes, the connection is cut wherever it is. While it waits for its peer it holds memory, and no thread. It keeps
/// itself alive until it is done.
class WebConnection : public std::enable_shared_from_this<WebConnection> {
public:
    /// Called once, on any thread.
    using Respond = std::function<void(const WebReply&)>;
    /// Called on one of the threads that run the socket's executor, and must not wait: it hands the reply to `respond`,
    /// at once or later. A connection whose `respond` is dropped uncalled is let go. What it throws is the caller's to
    /// catch.
    using Answer = std::function<void(const WebQuery&, Respond respond)>;

    /// Asks the guard for a place and serves the connection in it; one that finds no room is closed at once, before its
    /// handshake. Unless `mayTakeAPlace`, it is given only a free place. `tls`, `guard` and `answer` must outlive the
    /// connection.
    static void Start(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls, ConnectionGuard& guard,
                      const Answer& answer, bool mayTakeAPlace);

    WebConnection(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls, const Answer& answer);

private:
    using ErrorCode = boost::beast::error_code;

    /// On the socket's executor. Once the deadline has closed the socket, its number may be another connection's, so
    /// this does nothing then.
    void HangUp(bool isAnswered);

    void OnHandshake(ErrorCode error);
    /// Reads until the header is whole, before the parser sees it, which takes a line folded onto the next as one.
    void ReadHeader();
    void OnHeaderBytes(std::size_t read);
    void OnHeader(ErrorCode error);
    void ReadBody();
    void OnBody(ErrorCode error);
    /// Refuses a request that is malformed or too long; for anything else, such as a late or vanished peer, it lets the
    /// connection go.
    void OnReadError(ErrorCode error);
    void Reply(const WebReply& reply);

    boost::asio::ssl::stream<boost::beast::tcp_stream> m_stream;
    std::chrono::steady_clock::time_point m_deadline;
    std::optional<ConnectionGuard::Place> m_place; ///< empty only until the guard has admitted it
    const Answer& m_answer;
    boost::beast::flat_buffer m_buffer;
    std::size_t m_scanned = 0; ///< of the header in the buffer, for where it ends or is folded
    boost::beast::http::request_parser<boost::beast::http::string_body> m_parser;
    boost::beast::http::response<boost::beast::http::empty_body> m_continue;
    boost::beast::http::response<boost::beast::http::string_body> m_reply;
};
