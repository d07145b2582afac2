#include "server/web/WebConnection.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include <boost/asio/io_context.hpp>
#include <boost/asio/strand.hpp>
#include <gtest/gtest.h>

namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

/// The test runs the connections' handlers itself, one at a time, so it decides what happens in between.
class WebConnectionTest : public testing::Test {
protected:
    WebConnectionTest() : m_acceptor(m_context, {asio::ip::make_address("127.0.0.1"), 0}) {}

    /// A client at `address`, of the loopback network, yet to connect.
    tcp::socket Client(const std::string& address) {
        tcp::socket client(m_clients);
        client.open(tcp::v4());
        client.bind({asio::ip::make_address(address), 0});
        return client;
    }

    /// The server's end of the client's connection.
    tcp::socket Connect(tcp::socket& client) {
        client.connect(m_acceptor.local_endpoint());
        return m_acceptor.accept(asio::make_strand(m_context));
    }

    void Serve(tcp::socket socket) { WebConnection::Start(std::move(socket), m_tls, m_guard, m_answer, true); }

    const WebConnection::Answer m_answer = [](const WebQuery&, const WebConnection::Respond& respond) {
        respond(WebReply{});
    };
    ConnectionGuard m_guard{{.total = 1, .perAddress = 1}};
    asio::ssl::context m_tls{asio::ssl::context::tls_server};
    asio::io_context m_clients;
    asio::io_context m_context; ///< ends the connections, which give their places back, before the guard goes
    tcp::acceptor m_acceptor;
};

bool IsOpen(int descriptor) {
    return fcntl(descriptor, F_GETFD) != -1;
}

/// Whether the far end has been told that the connection is over.
bool IsHungUp(tcp::socket& client) {
    char byte = 0;
    return recv(client.native_handle(), &byte, 1, MSG_DONTWAIT) == 0;
}

TEST_F(WebConnectionTest, OneWhoseSocketClosedAtItsDeadlineHangsUpNoNewerConnectionThatGotItsNumber) {
    // Each client holds its own number from the start.
    tcp::socket silent = Client("127.0.0.2");
    tcp::socket newer = Client("127.0.0.3");
    tcp::socket newcomer = Client("127.0.0.1");
    tcp::socket silentEnd = Connect(silent);
    const int number = silentEnd.native_handle();
    Serve(std::move(silentEnd));
    // Only the deadline's timer can run: its handler closes the socket, and the connection, with its place, lives on
    // until the next handler, which would end it.
    const auto latest = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (IsOpen(number) && std::chrono::steady_clock::now() < latest)
        m_context.run_one_for(std::chrono::seconds(1));
    ASSERT_FALSE(IsOpen(number));

    // The system gives the number to the next socket; the test makes sure of it.
    if (const int given = Connect(newer).release(); given != number) {
        ASSERT_EQ(dup2(given, number), number);
        close(given);
    }
    // A newcomer from an address that holds nothing takes the silent one's place, which is hung up.
    Serve(Connect(newcomer));
    m_context.poll();

    EXPECT_FALSE(IsHungUp(newer));
    EXPECT_FALSE(IsHungUp(newcomer));
    close(number);
}

} // namespace
