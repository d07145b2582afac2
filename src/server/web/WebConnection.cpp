#include "server/web/WebConnection.h"

#include <optional>

#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/core.h>

#include "engine/core/Text.h"
#include "server/PeerAddress.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

/// For the handshake, the request and the reply together: as long as the game waits for an answer.
constexpr std::chrono::seconds kDeadline{10};
constexpr std::size_t kMaxHeaderBytes = 8192;
constexpr std::size_t kMaxBodyBytes = 8192;
/// With the handshake. TLS takes in each message of the handshake whole before anything can judge it, and a client
/// may make one that long, so only this bounds what a connection holds.
constexpr std::uint64_t kMaxConnectionBytes = 64 * 1024;
constexpr unsigned kHttpVersion = 11;

/// The errors of a request that breaks the rules of HTTP. They include those of a length that is malformed, given
/// twice with different values, or given together with Transfer-Encoding, which would let this server and one in front
/// of it tell the request's end differently.
bool IsMalformed(const beast::error_code& error) {
    if (error.category() != beast::error_code(http::error::bad_method).category())
        return false;
    switch (static_cast<http::error>(error.value())) {
    case http::error::bad_line_ending:
    case http::error::bad_method:
    case http::error::bad_target:
    case http::error::bad_version:
    case http::error::bad_field:
    case http::error::bad_value:
    case http::error::bad_content_length:
    case http::error::bad_transfer_encoding:
    case http::error::bad_chunk:
    case http::error::bad_chunk_extension:
    case http::error::bad_obs_fold: return true;
    default: return false;
    }
}

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

/// A "%" without two hexadecimal digits after it stands for itself.
std::string DecodeFormText(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool isEscape =
            text[at] == '%' && at + 2 < text.size() && HexValue(text[at + 1]) >= 0 && HexValue(text[at + 2]) >= 0;
        if (isEscape) {
            decoded += static_cast<char>(HexValue(text[at + 1]) * 16 + HexValue(text[at + 2]));
            at += 2;
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

/// False when a field is given twice with different values: which of them counts would be in doubt.
bool AddFormFields(std::string_view form, WebQuery& query) {
    for (const std::string& field : Split(form, '&')) {
        const std::size_t equals = field.find('=');
        const std::string_view name = std::string_view(field).substr(0, equals);
        const std::string_view value = equals == std::string::npos ? "" : std::string_view(field).substr(equals + 1);
        const auto [added, isNew] = query.fields.emplace(DecodeFormText(name), DecodeFormText(value));
        if (!isNew && added->second != DecodeFormText(value))
            return false;
    }
    return true;
}

std::optional<WebQuery> ToQuery(const http::request<http::string_body>& request) {
    const std::string_view target(request.target().data(), request.target().size());
    const std::size_t question = target.find('?');
    WebQuery query{.method = std::string(request.method_string()), .path = std::string(target.substr(0, question))};
    if (question != std::string_view::npos && !AddFormFields(target.substr(question + 1), query))
        return std::nullopt;
    const std::string_view type(request[http::field::content_type].data(), request[http::field::content_type].size());
    if (ToLower(type).starts_with("application/x-www-form-urlencoded") && !AddFormFields(request.body(), query))
        return std::nullopt;
    return query;
}

} // namespace

void WebConnection::Start(asio::ip::tcp::socket socket, asio::ssl::context& tls, ConnectionGuard& guard,
                          const Answer& answer, bool mayTakeAPlace) {
    ErrorCode gone;
    const asio::ip::tcp::endpoint peer = socket.remote_endpoint(gone);
    if (gone)
        return;
    auto connection = std::make_shared<WebConnection>(std::move(socket), tls, answer);
    // The guard's lock is held here, so the connection may not end in this call: what keeps it alive goes on to its
    // executor, and ends there.
    std::optional<ConnectionGuard::Place> place = guard.Admit(
        *peer.data(),
        [weak = std::weak_ptr(connection)](bool isAnswered) {
            if (std::shared_ptr<WebConnection> self = weak.lock()) {
                const auto executor = self->m_stream.get_executor();
                asio::post(executor, [self = std::move(self), isAnswered] { self->HangUp(isAnswered); });
            }
        },
        mayTakeAPlace);
    if (!place)
        return;
    connection->m_place.emplace(std::move(*place));
    connection->m_stream.async_handshake(asio::ssl::stream_base::server,
                                         beast::bind_front_handler(&WebConnection::OnHandshake, connection));
}

WebConnection::WebConnection(asio::ip::tcp::socket socket, asio::ssl::context& tls, const Answer& answer)
    : m_stream(beast::tcp_stream(std::move(socket)), tls), m_deadline(std::chrono::steady_clock::now() + kDeadline),
      m_answer(answer), m_buffer(kMaxHeaderBytes + kMaxBodyBytes) {
    beast::tcp_stream& tcp = m_stream.next_layer();
    tcp.expires_at(m_deadline);
    ErrorCode gone;
    tcp.socket().set_option(asio::ip::tcp::no_delay(true), gone);
    // Called for each TLS record, within the connection's own reads.
    SSL_set_msg_callback(m_stream.native_handle(),
                         [](int, int, int, const void*, std::size_t, SSL* tls, void* connection) {
                             if (BIO_number_read(SSL_get_rbio(tls)) > kMaxConnectionBytes)
                                 static_cast<WebConnection*>(connection)->HangUp(false);
                         });
    SSL_set_msg_callback_arg(m_stream.native_handle(), this);
    m_parser.header_limit(kMaxHeaderBytes);
    m_parser.body_limit(kMaxBodyBytes);
}

void WebConnection::HangUp(bool isAnswered) {
    asio::ip::tcp::socket& socket = m_stream.next_layer().socket();
    ErrorCode gone;
    if (socket.is_open())
        socket.shutdown(isAnswered ? asio::socket_base::shutdown_receive : asio::socket_base::shutdown_both, gone);
}

void WebConnection::OnHandshake(ErrorCode error) {
    if (!error)
        ReadHeader();
}

void WebConnection::ReadHeader() {
    // One that is longer than a header may be is let go.
    if (m_buffer.size() < kMaxHeaderBytes) {
        m_stream.async_read_some(m_buffer.prepare(kMaxHeaderBytes - m_buffer.size()),
                                 [self = shared_from_this()](ErrorCode error, std::size_t read) {
                                     if (!error)
                                         self->OnHeaderBytes(read);
                                 });
    }
}

void WebConnection::OnHeaderBytes(std::size_t read) {
    m_buffer.commit(read);
    const std::string_view bytes(static_cast<const char*>(m_buffer.data().data()), m_buffer.size());
    // At the empty line, or at a line feed that has no carriage return before it, which the parser refuses.
    const std::size_t end = std::min(bytes.find("\n\r\n", m_scanned), bytes.find("\n\n", m_scanned));
    const std::string_view header = bytes.substr(0, end);
    // A server in front that took the rest of a folded line for a line of its own, such as one that says the body
    // comes in chunks, would see another request.
    if (header.find("\n ", m_scanned) != std::string_view::npos ||
        header.find("\n\t", m_scanned) != std::string_view::npos)
        return Reply(WebReply::Refusal("A header line must not go on over the next."));
    if (end == std::string_view::npos) {
        m_scanned = bytes.size() - std::min<std::size_t>(bytes.size(), 2);
        return ReadHeader();
    }
    http::async_read_header(m_stream, m_buffer, m_parser,
                            [self = shared_from_this()](ErrorCode parsed, std::size_t) { self->OnHeader(parsed); });
}

void WebConnection::OnHeader(ErrorCode error) {
    if (error)
        return OnReadError(error);
    const http::request<http::string_body>& request = m_parser.get();
    // A server in front could take either for the one meant.
    if (request.count(http::field::host) > 1)
        return Reply(WebReply::Refusal("The host must be named once."));
    // The game sends neither. A body in chunks would have no length to bound it by in advance, and one that is
    // compressed could unpack to any size.
    if (request.count(http::field::transfer_encoding) != 0)
        return Reply(WebReply::Refusal("A body must come whole, with its length."));
    if (request.count(http::field::content_encoding) != 0)
        return Reply(WebReply::Refusal("A body must not be encoded."));
    if (!beast::iequals(request[http::field::expect], "100-continue"))
        return ReadBody();
    m_continue = {http::status::continue_, kHttpVersion};
    http::async_write(m_stream, m_continue, [self = shared_from_this()](ErrorCode written, std::size_t) {
        if (!written)
            self->ReadBody();
    });
}

void WebConnection::ReadBody() {
    http::async_read(m_stream, m_buffer, m_parser,
                     [self = shared_from_this()](ErrorCode read, std::size_t) { self->OnBody(read); });
}

void WebConnection::OnBody(ErrorCode error) {
    if (error)
        return OnReadError(error);
    std::optional<WebQuery> query = ToQuery(m_parser.get());
    if (!query)
        return Reply(WebReply::Refusal("A form field is given twice, with different values."));
    ErrorCode gone;
    const asio::ip::tcp::endpoint peer = m_stream.next_layer().socket().remote_endpoint(gone);
    if (gone)
        return;
    query->peerAddress = AddressGroup(*peer.data());
    query->peerNetwork = NetworkGroup(*peer.data());
    query->deadline = m_deadline;
    m_answer(*query, [self = shared_from_this()](const WebReply& reply) {
        asio::post(self->m_stream.get_executor(), [self, reply] { self->Reply(reply); });
    });
}

void WebConnection::OnReadError(ErrorCode error) {
    if (error == http::error::body_limit)
        Reply({.status = 413, .body = fmt::format("The request is longer than {} bytes.", kMaxBodyBytes)});
    else if (IsMalformed(error))
        Reply(WebReply::Refusal(fmt::format("The request is malformed: {}.", error.message())));
}

void WebConnection::Reply(const WebReply& reply) {
    m_reply = {static_cast<http::status>(reply.status), kHttpVersion};
    m_reply.set(http::field::content_type, reply.contentType);
    m_reply.keep_alive(false);
    m_reply.body() = reply.body;
    m_reply.prepare_payload();
    m_place->Answered();
    http::async_write(m_stream, m_reply, [self = shared_from_this()](ErrorCode error, std::size_t) {
        if (!error)
            self->m_stream.async_shutdown([self](ErrorCode) {});
    });
}
