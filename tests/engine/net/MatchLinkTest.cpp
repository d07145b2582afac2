#include "engine/net/match/MatchLink.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "support/EngineTest.h"

namespace {

/// A match server of the worst kind: it sends its bytes to the first client as fast as that reads them, and hangs up.
/// It is done once the client has hung up too.
class PouringServer {
public:
    explicit PouringServer(NetBytes bytes) : m_bytes(std::move(bytes)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(m_socket, generic, length) != 0 || listen(m_socket, 1) != 0 ||
            getsockname(m_socket, generic, &length) != 0)
            throw std::runtime_error("cannot listen on the loopback");
        m_port = ntohs(address.sin_port);
        m_thread = std::thread(&PouringServer::Serve, this);
    }

    ~PouringServer() {
        shutdown(m_socket, SHUT_RDWR);
        m_thread.join();
        close(m_socket);
    }

    int Port() const { return m_port; }
    bool IsDone() const { return m_isDone; }

private:
    void Serve() {
        if (const int client = accept(m_socket, nullptr, nullptr); client >= 0) {
            for (std::size_t sent = 0; sent < m_bytes.size();) {
                const ssize_t count = send(client, m_bytes.data() + sent, m_bytes.size() - sent, MSG_NOSIGNAL);
                if (count <= 0)
                    break;
                sent += count;
            }
            // Closing with the client's pings unread would reset the connection, and lose what it has not yet read.
            shutdown(client, SHUT_WR);
            for (char ignored[256]; recv(client, ignored, sizeof ignored, 0) > 0;) {
            }
            close(client);
        }
        m_isDone = true;
    }

    NetBytes m_bytes;
    int m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int m_port = 0;
    std::atomic<bool> m_isDone = false;
    std::thread m_thread;
};

/// The frames of that many messages that say nothing, the smallest there are.
NetBytes EmptyMessages(int count) {
    NetBytes frames;
    for (int index = 0; index < count; ++index)
        MatchMessage{MatchMessage::Kind::JoinFailed}.AppendFrameTo(frames);
    return frames;
}

/// The frames of that many responses from the other player, each with a payload of that size.
NetBytes Responses(int count, std::size_t payloadSize) {
    const MatchMessage response{
        MatchMessage::Kind::Response,
        NetParams()
            .Put("cmd", std::string("data"))
            .Put("params", NetParams().Put("id", 2).Put("data", NetParams().Put("payload", NetBytes(payloadSize, 7))))};
    NetBytes frames;
    for (int index = 0; index < count; ++index)
        response.AppendFrameTo(frames);
    return frames;
}

class MatchLinkTest : public EngineTest {
protected:
    /// What the link passes on once the server is done, in the batches in which it queued them.
    struct Taken {
        std::vector<std::size_t> batchCosts; ///< the frames of the messages in each, and what each counts for besides
        int messages = 0;
    };

    Taken TakeAllFrom(const PouringServer& server) {
        MatchLink link("127.0.0.1", server.Port());
        EXPECT_TRUE(AwaitReal([&] { return server.IsDone(); }));
        Taken taken;
        bool isClosed = false;
        EXPECT_TRUE(AwaitReal([&] {
            std::size_t bytes = 0;
            for (const MatchLink::News& news : link.TakeNews()) {
                isClosed |= std::holds_alternative<MatchLink::Closed>(news);
                if (const auto* message = std::get_if<MatchMessage>(&news)) {
                    NetBytes frame;
                    message->AppendFrameTo(frame);
                    bytes += frame.size() + MatchLink::kCostOfAMessage;
                    ++taken.messages;
                }
            }
            taken.batchCosts.push_back(bytes);
            return isClosed;
        }));
        return taken;
    }
};

TEST_F(MatchLinkTest, AFloodIsCutOffOnceWhatWaitsForThePumpOutgrowsItsBound) {
    // So much more than the system's buffers hold that most of it has been read by the time the server is done.
    constexpr int kFlood = 4'000;
    const Taken taken = TakeAllFrom(PouringServer(Responses(kFlood, 16'000)));
    EXPECT_THAT(taken.batchCosts, testing::Each(testing::Le(MatchLink::kMaxWaitingBytes)));
    EXPECT_LT(taken.messages, kFlood);
}

// Each message takes memory once read, and work in the pump, however small it is.
TEST_F(MatchLinkTest, TinyMessagesAreCountedByTheirNumberToo) {
    constexpr int kFlood = 200'000;
    const Taken taken = TakeAllFrom(PouringServer(EmptyMessages(kFlood)));
    EXPECT_LE(static_cast<std::size_t>(taken.messages), MatchLink::kMaxWaitingBytes / MatchLink::kCostOfAMessage);
    EXPECT_THAT(taken.batchCosts, testing::Each(testing::Le(MatchLink::kMaxBytesATake)));
}

TEST_F(MatchLinkTest, MinutesOfAMatchWaitWholeForThePumpAndArePassedOnAShareAtATime) {
    // Eight of the largest records a second, for two minutes: no game goes so long without a pump.
    constexpr int kRecords = 8 * 120;
    const Taken taken = TakeAllFrom(PouringServer(Responses(kRecords, 865)));
    EXPECT_EQ(taken.messages, kRecords);
    // Each pump has to handle what it is given, in one physics step.
    EXPECT_THAT(taken.batchCosts, testing::Each(testing::Le(MatchLink::kMaxBytesATake)));
}

} // namespace
