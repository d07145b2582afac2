#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <openssl/ssl.h>

#include "ServerProcess.h"
#include "Tricklers.h"
#include "common/Encription.h"
#include "common/WebPaths.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/net/Http.h"
#include "platform/PlatformTest.h"
#include "platform/settings/KEYS.h"
#include "platform/web/ServerManager.h"
#include "platform/web/TQPushNotificationAndroid.h"
#include "platform/web/TQVersionCheck.h"
#include "server/web/Certificate.h"
#include "server/web/SqlDatabase.h"
#include "support/LoopbackPeer.h"

using namespace testing;

namespace {

/// One connection to the web service over TLS, which sends bytes as they stand. It is closed when destroyed.
class TlsClient {
public:
    /// `from` is an address of the IPv4 loopback to connect from, in host order.
    explicit TlsClient(int port, std::uint32_t from = INADDR_LOOPBACK)
        : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // Writing to a connection that the server has hung up on must fail, not end the test.
        std::signal(SIGPIPE, SIG_IGN);
        const timeval timeout{.tv_sec = 5};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        const sockaddr_in to{.sin_family = AF_INET,
                             .sin_port = htons(static_cast<std::uint16_t>(port)),
                             .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(from)}};
        m_isConnected = bind(m_socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
                        connect(m_socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 &&
                        SSL_set_fd(m_tls.get(), m_socket) == 1 && SSL_connect(m_tls.get()) == 1;
    }
    ~TlsClient() { close(m_socket); }
    TlsClient(const TlsClient&) = delete;
    TlsClient& operator=(const TlsClient&) = delete;

    bool Send(std::string_view bytes) {
        return m_isConnected && SSL_write(m_tls.get(), bytes.data(), static_cast<int>(bytes.size())) > 0;
    }

    /// Until the server hangs up.
    std::string ReadAll() {
        std::string reply;
        while (Read(reply))
            ;
        return reply;
    }

    /// One reply, as far as its Content-Length says, and the connection stays open.
    std::string ReadReply() {
        std::string reply;
        for (std::size_t end = 0, length = 0; end == 0 || reply.size() < end + length;) {
            if (!Read(reply))
                return reply;
            if (const std::size_t header = reply.find("\r\n\r\n"); end == 0 && header != std::string::npos) {
                end = header + 4;
                std::sscanf(reply.c_str() + ToLower(reply).find("content-length:"), "%*[^:]: %zu", &length);
            }
        }
        return reply;
    }

private:
    bool Read(std::string& reply) {
        char buffer[4096];
        const int length = m_isConnected ? SSL_read(m_tls.get(), buffer, sizeof buffer) : 0;
        reply.append(buffer, static_cast<std::size_t>(std::max(length, 0)));
        return length > 0;
    }

    int m_socket;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> m_context{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
    std::unique_ptr<SSL, decltype(&SSL_free)> m_tls{SSL_new(m_context.get()), SSL_free};
    bool m_isConnected = false;
};

/// The game's own request queue, talking to a real server.
class WebServiceTest : public PlatformTest {
protected:
    WebServiceTest() { StartServer(); }

    std::string ServerFolder() const { return TempFolder() + "/server"; }

    void StartServer(int openFiles = 0, int webConnections = 0) {
        m_server.emplace(ServerFolder(), openFiles, webConnections);
        Settings::Load(m_server->ClientSettingsFile());
        Settings::Set("web.timeoutSeconds", 100.0);
    }

    HttpResponse Await(const std::function<void(ServerManager&, ServerCallback)>& send) {
        if (!ServerManager::INSTANCE)
            Boot();
        std::optional<HttpResponse> reply;
        m_frameStart = Clock::now();
        send(*ServerManager::INSTANCE, {&m_owner, [&](const sServerResponse& done) { reply = done.m_requestedWWW; }});
        EXPECT_TRUE(AwaitReal([&] {
            m_longestFrame = std::max(m_longestFrame, Clock::now() - m_frameStart);
            m_frameStart = Clock::now();
            return reply.has_value();
        }));
        return reply.value_or(HttpResponse{});
    }

    HttpResponse Post(const std::string& text, const std::string& url = KEYS::SCORE_URL_LIVE()) {
        return Await([&](ServerManager& server, ServerCallback callback) {
            server.UpdateLeaderBoard(text, std::move(callback), url, Encription::COMMON_KEY(), Encription::COMMON_IV());
        });
    }

    /// `middle` is the track, the three figures, the board and the type. Each player has a device of their own.
    static std::string Request(const std::string& name, std::string_view middle) {
        const std::string device = Encription::Md5Sum(name);
        const std::string check = Encription::Md5Sum(name + device + KEYS::SERVER_HASH_KEY());
        return fmt::format("{}#Model#{}#{}#phone#{}#1/2/2026#rider_fred", device, name, middle, check);
    }

    /// As "RANK: name score, name score".
    std::string Board(const std::string& name, std::string_view track, std::string_view board = "score") {
        const Json reply = Json::Parse(Post(Request(name, fmt::format("{}#0#0#0#{}#getdata", track, board))).text);
        std::vector<std::string> rows;
        for (const Json& row : reply.At("payload").Items())
            rows.push_back(row.At("name").AsString() + ' ' + row.At("score").AsString());
        return reply.At("rank").AsString() + ": " + Join(rows, ", ");
    }

    /// Sends those bytes over TLS as they stand, and gives the whole reply.
    std::string Exchange(std::string_view request) const {
        TlsClient client(m_server->WebPort());
        return client.Send(request) ? client.ReadAll() : "";
    }

    /// As the game posts it.
    static std::string DataField(std::string_view text) {
        return "data=" +
               Http::Escape(Encription::SimpleTripleDes(text, Encription::COMMON_KEY(), Encription::COMMON_IV()));
    }

    /// A form as the game posts it, followed by `more`, but with the lines that give its length replaced by `framing`,
    /// where {0} stands for the true length.
    static std::string Posted(std::string_view path, std::string_view text, std::string_view framing,
                              std::string_view more = "") {
        const std::string body = DataField(text) + std::string(more);
        return fmt::format(
            "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n{}"
            "\r\n{}",
            path, fmt::format(fmt::runtime(framing), body.size()), body);
    }

    /// The status of a whole reply; 0 when there is none.
    static int StatusOf(std::string_view reply) {
        int status = 0;
        return std::sscanf(std::string(reply).c_str(), "HTTP/1.1 %d", &status) == 1 ? status : 0;
    }

    std::vector<std::string> Stored(const char* query) const {
        std::vector<std::string> values;
        SqlDatabase(ServerFolder() + "/web.sqlite").Run(query, {}, [&](auto& row) { values.push_back(row.Text(0)); });
        return values;
    }

    using Clock = std::chrono::steady_clock;

    std::optional<ServerProcess> m_server;
    Clock::time_point m_frameStart;
    Clock::duration m_longestFrame{}; ///< of those that ran while a reply was awaited
};

TEST_F(WebServiceTest, EachDevicesBestScoreComesBackRankedAlsoAfterTheServerIsKilled) {
    Post(Request("Ann", "alps#900#10#5000000000#score#postdata"));
    Post(Request("Bob", "alps#300#70#1#score#postdata"));
    Post(Request("Cy'); --\"", "alps#1200#20#2#score#postdata"));
    Post(Request("Bob", "alps#1200#30#3#score#postdata"));
    Post(Request("Ann", "alps#100#0#4#score#postdata"));
    Post(Request("Аня", "japan#50#0#0#score#postdata"));
    const std::string hashKey = KEYS::SERVER_HASH_KEY();

    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Board("Bob", "alps"), "2: Cy'); --\" 1200, Bob 1200, Ann 900");
        EXPECT_EQ(Board("Ann", "japan"), "0: ??? 50");
        EXPECT_EQ(Board("Bob", "0", "combo"), "1: Bob 70, Cy'); --\" 20, Ann 10");
        EXPECT_EQ(Board("Ann", "0", "career"), "1: Ann 5000000000, Bob 3, Cy'); --\" 2");
        EXPECT_EQ(Board("Ann", "unridden"), "0: ");
        m_server->Stop(SIGKILL);
        StartServer();
    }
    EXPECT_EQ(KEYS::SERVER_HASH_KEY(), hashKey);
    EXPECT_EQ(m_server->Stop(SIGTERM), 0);
}

TEST_F(WebServiceTest, ABoardShowsFifteenRowsButRanksEveryone) {
    for (int score = 1; score <= 17; ++score)
        Post(Request(fmt::format("P{}", score), fmt::format("alps#{}#0#0#score#postdata", score)));
    EXPECT_THAT(Board("P1", "alps"), AllOf(StartsWith("17: P17 17, "), EndsWith(", P3 3")));
}

TEST_F(WebServiceTest, PostsFromOneAddressBeyondWhatGamesSendAreRefusedWithTheReasonAndNotStored) {
    for (int post = 1; post <= 20; ++post)
        ASSERT_EQ(Post(Request(fmt::format("P{}", post), "alps#5#0#0#score#postdata")).status, 200) << post;
    const HttpResponse refused = Post(Request("Late", "alps#9#0#0#score#postdata"));
    EXPECT_EQ(refused.status, 429);
    EXPECT_THAT(Board("Late", "alps"), StartsWith("0: P1 5, "));
}

TEST_F(WebServiceTest, EveryKindOfRequestBeyondWhatGamesSendIsRefusedWithTheReasonAndStoresNothing) {
    // Each request is of a device never seen before, so that whatever is taken adds a row.
    const auto enciphered = [](const std::string& text, const std::string& iv) {
        return "data=" + Http::Escape(Encription::SimpleTripleDes(text, Encription::COMMON_KEY(), iv));
    };
    const std::string requestIv = Encription::COMMON_IV();
    const std::string pushIv = Settings::Get("web.pushIv").AsString();
    const std::string hashKey = KEYS::SERVER_HASH_KEY();
    const struct Kind {
        const char* name;
        const char* path;
        std::function<std::string(const std::string& device)> form;
        const char* table; ///< whose rows it adds; none for a read
    } kinds[] = {
        {"device count", WebPaths::kDeviceCount, [&](auto& device) { return enciphered(device, requestIv); },
         "devices"},
        {"e-mail", WebPaths::kEmail,
         [&](auto& device) {
             return enciphered(
                 fmt::format("{}#{}@example.org##{}#date", device, device, Encription::Md5Sum(device + hashKey)),
                 requestIv);
         },
         "emails"},
        {"push", WebPaths::kPush,
         [&](auto& device) {
             return "app_name=Zemikon&push_mode=prod&" + enciphered(device + "#sender#token#Model#date#Linux#", pushIv);
         },
         "push_tokens"},
        {"board post", WebPaths::kLeaderboard,
         [&](auto& device) { return enciphered(Request(device, "alps#5#0#0#score#postdata"), requestIv); }, "scores"},
        {"board read", WebPaths::kLeaderboard,
         [&](auto& device) { return enciphered(Request(device, "alps#0#0#0#score#getdata"), requestIv); }, nullptr},
    };
    const auto rows = [&](const char* table) {
        return table ? std::stoi(Stored(fmt::format("SELECT COUNT(*) FROM {}", table).c_str()).at(0)) : 0;
    };
    // From one address, and from the 40 addresses of one /24, each case in a /24 of its own. Many more than any
    // household or school sends, as fast as they are answered: a few seconds in all.
    struct Sender {
        int addresses;
        int requests;
        int mostTaken; ///< for a kind that adds rows
    };
    constexpr Sender kSenders[] = {{.addresses = 1, .requests = 80, .mostTaken = 60},
                                   {.addresses = 40, .requests = 320, .mostTaken = 250}};
    std::uint32_t network = (127u << 24) + (10u << 8);
    for (const Kind& kind : kinds) {
        for (const Sender& sender : kSenders) {
            network += 1u << 8;
            const int rowsBefore = rows(kind.table);
            int taken = 0;
            std::vector<std::string> refusals;
            for (int request = 0; request < sender.requests; ++request) {
                const std::string device = fmt::format("N{}R{}", network >> 8 & 255, request);
                const std::string form = kind.form(device);
                TlsClient client(m_server->WebPort(),
                                 network + 1 + static_cast<std::uint32_t>(request % sender.addresses));
                ASSERT_TRUE(client.Send(fmt::format(
                    "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                    "Content-Length: {}\r\n\r\n{}",
                    kind.path, form.size(), form)));
                const std::string reply = client.ReadReply();
                if (StatusOf(reply) == 200) {
                    ++taken;
                } else {
                    refusals.push_back(reply);
                }
            }
            SCOPED_TRACE(fmt::format("{} from {} addresses", kind.name, sender.addresses));
            EXPECT_THAT(refusals, Not(IsEmpty())) << taken << " taken";
            EXPECT_THAT(refusals, Each(AllOf(StartsWith("HTTP/1.1 429 "), HasSubstr("Try again"))));
            if (kind.table) {
                EXPECT_LE(taken, sender.mostTaken);
                EXPECT_EQ(rows(kind.table) - rowsBefore, taken) << "stored though refused";
            }
        }
    }
}

TEST_F(WebServiceTest, ABadRequestGets400AndStoresNothing) {
    const std::string good = Request("Ann", "alps#1#1#1#score#postdata");
    const std::string bad[] = {
        "",
        good + "#extra",
        good.substr(0, good.rfind('#')),
        ReplaceAll(good, "#Ann#", "#Eve#"),
        ReplaceAll(good, "rider_fred", "line\nbreak"),
        Request("Ann", "alps#-1#1#1#score#postdata"),
        Request("Ann", "alps#1#1x#1#score#postdata"),
        Request("Ann", "alps#1#1#99999999999999999999#score#postdata"),
        Request("Ann", "alps#1#1#1#best#postdata"),
        Request("Ann", "alps#1#1#1#score#delete"),
    };
    // More of them than an address may post in a burst.
    for (int round = 0; round < 3; ++round)
        for (const std::string& text : bad)
            EXPECT_EQ(Post(text).status, 400) << text;
    EXPECT_EQ(Post("device#a@b.c##" + Encription::Md5Sum("device") + "#date", KEYS::EMAIL_URL_LIVE()).status, 400);

    const std::string key = Settings::Get("web.requestKey").AsString();
    Settings::Set("web.requestKey", std::string(24, 'x'));
    for (const std::string& url : {KEYS::SCORE_URL_LIVE(), KEYS::UUID_COUNT_URL(), KEYS::PUSH_URL()})
        EXPECT_EQ(Post(good, url).status, 400) << url;
    EXPECT_THAT(Stored("SELECT device FROM scores UNION SELECT device FROM emails UNION SELECT device FROM devices"),
                IsEmpty());
    // None was charged to the address.
    Settings::Set("web.requestKey", key);
    EXPECT_EQ(Post(good).status, 200);
}

TEST_F(WebServiceTest, ARequestWhoseEndIsInDoubtGets400AndStoresNothing) {
    const struct {
        const char* framing;
        int status;
    } cases[] = {
        {"Content-Length: {0}\r\nContent-Length: 1{0}\r\n", 400},
        {"Content-Length: {0}, 1{0}\r\n", 400},
        {"Content-Length: {0}\r\nTransfer-Encoding: chunked\r\n", 400},
        {"Transfer-Encoding: chunked\r\nContent-Length: {0}\r\n", 400},
        {"Transfer-Encoding: gzip\r\nContent-Length: {0}\r\n", 400},
        {"Transfer-Encoding: chunked\r\n", 400},
        {"Content-Encoding: identity\r\nContent-Length: {0}\r\n", 400},
        {"Content-Length: +{0}\r\n", 400},
        {"Content-Length: -{0}\r\n", 400},
        {"Content-Length: {0}x\r\n", 400},
        {"Content-Length: 0x{0}\r\n", 400},
        {"Content-Length: {0} {0}\r\n", 400},
        {"Content-Length:\r\n", 400},
        {"Content-Length: 99999999999999999999999\r\n", 400},
        {"Content-Length: {0}\r\n 1\r\n", 400},
        {"Content-Length : {0}\r\n", 400},
        {"Content-Length: {0}\n", 400},
        {"X-Padding: 1\r\n Transfer-Encoding: chunked\r\nContent-Length: {0}\r\n", 400},
        {"X-Padding: 1\r\n\tTransfer-Encoding: chunked\r\nContent-Length: {0}\r\n", 400},
        {"Host: elsewhere.example\r\nContent-Length: {0}\r\n", 400},
        {"Content-Length: 100000\r\n", 413},
    };
    for (const auto& [framing, status] : cases) {
        const std::string reply = Exchange(Posted(WebPaths::kDeviceCount, "smuggled", framing));
        EXPECT_EQ(StatusOf(reply), status) << framing << reply;
    }
    // A form field given twice with different values, in the body, or in the address too.
    const std::string other = DataField("other");
    for (const std::string& request :
         {Posted(WebPaths::kDeviceCount, "smuggled", "Content-Length: {0}\r\n", "&" + other),
          Posted(fmt::format("{}?{}", WebPaths::kDeviceCount, other), "smuggled", "Content-Length: {0}\r\n")})
        EXPECT_EQ(StatusOf(Exchange(request)), 400) << request;
    EXPECT_THAT(Stored("SELECT device FROM devices"), IsEmpty());

    // The same length twice is still one length.
    for (const char* framing : {"Content-Length: {0}\r\n", "Content-Length: {0}\r\nContent-Length: {0}\r\n",
                                "Content-Length: {0}\r\nExpect: 100-continue\r\n"})
        EXPECT_THAT(Exchange(Posted(WebPaths::kDeviceCount, "honest", framing)),
                    AllOf(HasSubstr(" 200 OK\r\n"), EndsWith("\r\n1")))
            << framing;
}

TEST_F(WebServiceTest, ANameLongerThanTheBoardShowsIsRefusedWithTheReason) {
    const std::string longest(12, 'W');
    // As the cipher carries them, the letters of a Cyrillic name are question marks, one for each.
    const struct {
        std::string name;
        const char* middle;
        int status;
    } cases[] = {
        {longest, "alps#900#0#0#score#postdata", 200},
        {std::string(12, '?'), "alps#800#0#0#score#postdata", 200},
        {longest + "W", "alps#901#0#0#score#postdata", 400},
        {std::string(13, '?'), "alps#902#0#0#score#postdata", 400},
        {longest + "W", "alps#0#0#0#score#getdata", 400},
        {std::string(512, 'W'), "alps#903#0#0#score#postdata", 400},
    };
    for (const auto& [name, middle, status] : cases) {
        const std::string reply =
            Exchange(Posted(WebPaths::kLeaderboard, Request(name, middle), "Content-Length: {0}\r\n"));
        EXPECT_EQ(StatusOf(reply), status) << name << ' ' << middle;
        if (status == 400) {
            EXPECT_THAT(reply, HasSubstr("The player name is longer than 12 letters.")) << name;
        }
    }
    EXPECT_EQ(Board("Bob", "alps"), "0: " + longest + " 900, ???????????? 800");
}

TEST_F(WebServiceTest, ARequestOfUnboundedSizeIsNotReadToItsEnd) {
    const std::string form =
        "data=" + Encription::SimpleTripleDes("device", Encription::COMMON_KEY(), Encription::COMMON_IV());
    const auto statusWith = [&](const char* header) {
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> client(curl_easy_init(), curl_easy_cleanup);
        const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(curl_slist_append(nullptr, header),
                                                                                  curl_slist_free_all);
        curl_easy_setopt(client.get(), CURLOPT_URL, KEYS::UUID_COUNT_URL().c_str());
        curl_easy_setopt(client.get(), CURLOPT_CAINFO, (ServerFolder() + "/certificate.pem").c_str());
        curl_easy_setopt(client.get(), CURLOPT_NOPROXY, "*");
        curl_easy_setopt(client.get(), CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(client.get(), CURLOPT_POSTFIELDS, form.c_str());
        curl_easy_perform(client.get());
        long status = 0;
        curl_easy_getinfo(client.get(), CURLINFO_RESPONSE_CODE, &status);
        return status;
    };

    // The server may hang up before the client has finished sending, so there may be no status at all.
    for (const char* header : {"Transfer-Encoding: chunked", "Content-Encoding: identity"})
        EXPECT_THAT(statusWith(header), AnyOf(400, 0)) << header;
    EXPECT_EQ(statusWith(("Padding: " + std::string(200'000, 'x')).c_str()), 0);
    EXPECT_THAT(Stored("SELECT device FROM devices"), IsEmpty());
    EXPECT_EQ(statusWith("Accept: text/plain"), 200);

    // A greeting that says it is 100 KiB long, in records of 16 KiB: the server hangs up long before its deadline.
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval timeout{.tv_sec = 5};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    const sockaddr_in to{.sin_family = AF_INET,
                         .sin_port = htons(static_cast<std::uint16_t>(m_server->WebPort())),
                         .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    std::string greeting = {1, 1, static_cast<char>(0x90), 0};
    for (int count = 0; count < 5; ++count) {
        greeting.resize(16384);
        const std::string record = std::string("\x16\x03\x01\x40\x00", 5) + greeting;
        send(socket, record.data(), record.size(), MSG_NOSIGNAL);
        greeting.clear();
    }
    char answer[64];
    EXPECT_LE(recv(socket, answer, sizeof answer, 0), 0);
    EXPECT_NE(errno, EAGAIN) << "still waiting for the rest";
    close(socket);
}

TEST_F(WebServiceTest, ClientsTricklingFromOneAddressLeaveOthersServedAndAreHungUpInTime) {
    using namespace std::chrono_literals;
    Post(Request("Ann", "alps#900#0#0#score#postdata"));
    const Tricklers tricklers({.count = 64, .firstAddress = "127.0.0.2", .port = m_server->WebPort()});

    // The client gives up after two seconds, which a loaded machine leaves room for, and a request held up behind the
    // tricklers, who are hung up on after ten, does not.
    Settings::Set("web.timeoutSeconds", 2.0);
    EXPECT_EQ(Post(Request("Bob", "alps#0#0#0#score#getdata")).text,
              R"({"rank":"0","payload":[{"name":"Ann","score":"900","date":"1/2/2026","char_name":"rider_fred"}]})");

    // Those that the server lets in, it hangs up on when their time is up, at either stage.
    const auto isHeldLong = [&](Tricklers::Stage stage) { return tricklers.LongestHeld(stage) >= 3s; };
    const Clock::time_point giveUp = Clock::now() + 30s;
    while (!(isHeldLong(Tricklers::Stage::Handshake) && isHeldLong(Tricklers::Stage::Request)) && Clock::now() < giveUp)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(isHeldLong(Tricklers::Stage::Handshake));
    EXPECT_TRUE(isHeldLong(Tricklers::Stage::Request));
    // Within the deadline of ten seconds, with room for a busy machine.
    EXPECT_LT(tricklers.LongestHeld(Tricklers::Stage::Handshake), 20s);
    EXPECT_LT(tricklers.LongestHeld(Tricklers::Stage::Request), 20s);
}

TEST_F(WebServiceTest, AnHonestRequestIsAnsweredAtOnceWhileManyAddressesTrickleHandshakes) {
    using namespace std::chrono_literals;
    constexpr int kTricklers = 256;
    // Room for all of them and a few more, with files to spare, on any machine: by its files alone, the service would
    // hold 256 only where the process may open 4,096.
    m_server.reset();
    StartServer(1024, kTricklers + 8);
    Post(Request("Ann", "alps#900#0#0#score#postdata"));
    const Tricklers tricklers({.count = kTricklers,
                               .firstAddress = "127.0.0.10",
                               .addresses = 32,
                               .port = m_server->WebPort(),
                               .pause = 500ms,
                               .isRequestStageToo = false});
    const Clock::time_point giveUp = Clock::now() + 5s;
    while (tricklers.Held() < kTricklers && Clock::now() < giveUp)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(tricklers.Held(), kTricklers) << "each address may hold that many";

    // Through their first connections, their cut at the deadline of ten seconds, and their return. A request held up
    // behind them fails when the client gives up after two seconds; how fast each is answered is a benchmark's figure.
    Settings::Set("web.timeoutSeconds", 2.0);
    std::vector<std::string> failures;
    for (const Clock::time_point end = Clock::now() + 12s; Clock::now() < end;) {
        if (const HttpResponse reply = Post(Request("Bob", "alps#0#0#0#score#getdata")); !Contains(reply.text, "Ann"))
            failures.push_back(reply.error);
        std::this_thread::sleep_for(250ms);
    }
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_GE(tricklers.LongestHeld(Tricklers::Stage::Handshake), 9s);
}

TEST_F(WebServiceTest, WhenTricklersFromManyAddressesTakeEveryPlaceAnAddressThatHoldsFewerTakesOne) {
    using namespace std::chrono_literals;
    // With so few files, the web service holds sixteen connections. Each address of the flood holds one at most, as
    // the honest one does, and those that hold none come back twice a second, so that places change hands all the
    // time. (A burst of newcomers larger than the whole service would cut every exchange short, honest or not.)
    m_server.reset();
    StartServer(256);
    Post(Request("Ann", "alps#900#0#0#score#postdata"));
    const Tricklers tricklers({.count = 24,
                               .firstAddress = "127.0.0.10",
                               .addresses = 24,
                               .port = m_server->WebPort(),
                               .pause = 500ms,
                               .isRequestStageToo = false});
    std::this_thread::sleep_for(2s);

    Settings::Set("web.timeoutSeconds", 2.0);
    // One after another, as the game asks, and each while the last exchange is still open: the service may not have
    // seen the game close it yet.
    std::optional<TlsClient> last;
    for (int request = 0; request < 10; ++request) {
        last.emplace(m_server->WebPort());
        EXPECT_TRUE(last->Send(fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", WebPaths::kVersion)));
        EXPECT_THAT(last->ReadReply(), HasSubstr(" 200 OK\r\n"));
        const HttpResponse reply = Post(Request("Bob", "alps#0#0#0#score#getdata"));
        EXPECT_THAT(reply.text, HasSubstr("Ann")) << reply.error;
    }
}

TEST_F(WebServiceTest, NoHonestConnectionIsHungUpWhileOthersAreCutAtTheirDeadline) {
    using namespace std::chrono_literals;
    // A full service, whose tricklers are all cut at their deadline of ten seconds, while honest clients from
    // addresses of their own come one after another, each taking the place of the oldest: of one that has just been
    // cut but not let go yet, whose socket's number the system may have given to the newcomer.
    constexpr int kPlaces = 256;
    m_server.reset();
    StartServer(1024, kPlaces);
    const Tricklers tricklers({.count = kPlaces,
                               .firstAddress = "127.0.0.10",
                               .addresses = kPlaces / 8,
                               .port = m_server->WebPort(),
                               .pause = 500ms,
                               .isRequestStageToo = false});
    EXPECT_TRUE(AwaitReal([&] { return tricklers.Held() == kPlaces; }));
    // From when the first of them is cut until after the last.
    EXPECT_TRUE(AwaitReal([&] { return tricklers.Held() < kPlaces; }));
    std::atomic<int> exchanges = 0;
    std::atomic<int> failures = 0;
    std::vector<std::thread> honest;
    for (std::uint32_t client = 0; client < 8; ++client) {
        honest.emplace_back([&, from = (127u << 24) + (1u << 8) + client] {
            for (const Clock::time_point end = Clock::now() + 1s; Clock::now() < end; ++exchanges) {
                TlsClient exchange(m_server->WebPort(), from);
                const bool isSent =
                    exchange.Send(fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", WebPaths::kVersion));
                failures += !isSent || !Contains(exchange.ReadReply(), " 200 OK\r\n");
            }
        });
    }
    for (std::thread& client : honest)
        client.join();
    EXPECT_EQ(failures, 0) << "of " << exchanges << " exchanges";
    EXPECT_GE(tricklers.LongestHeld(Tricklers::Stage::Handshake), 9s) << "cut at their deadline";
}

TEST_F(WebServiceTest, ConnectionsThatHaveTheirAnswerButStayOpenLeaveTheirAddressItsShare) {
    Post(Request("Ann", "alps#900#0#0#score#postdata"));
    // More than the 8 that one address may hold while they wait, from the game's own address, and still open.
    std::vector<std::unique_ptr<TlsClient>> answered;
    for (int client = 0; client < 12; ++client) {
        TlsClient& last = *answered.emplace_back(std::make_unique<TlsClient>(m_server->WebPort()));
        EXPECT_TRUE(last.Send(fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", WebPaths::kVersion)));
        EXPECT_THAT(last.ReadReply(), HasSubstr(" 200 OK\r\n")) << client;
    }
    const HttpResponse reply = Post(Request("Bob", "alps#0#0#0#score#getdata"));
    EXPECT_THAT(reply.text, HasSubstr("Ann")) << reply.error;
}

TEST_F(WebServiceTest, AServerDoesNotStartWithMoreWebConnectionsThanItsFilesLeaveRoomFor) {
    m_server.reset();
    // The web service's connections take at most half of the files that the match relay leaves to the rest.
    EXPECT_THROW(StartServer(1024, 600), std::runtime_error);
    StartServer(1024, 200);
    EXPECT_THAT(Post(Request("Ann", "alps#0#0#0#score#getdata")).text, HasSubstr("payload"));
}

TEST_F(WebServiceTest, ItAnswersTheEmailDeviceCountPushAndVersionPaths) {
    WriteContent("BuildInfo.json", R"({"gameVersion": "0.1"})");
    Boot(R"({"pushNotificationEnabled": true})");
    Note(TQPlugin::TQVersionCheck::ShowPopup, "newer");
    Hub().VersionCheck()->CheckVersion(KEYS::VERSION_URL());
    const auto& push = dynamic_cast<TQPlugin::TQPushNotificationAndroid&>(*Hub().PushNotification());
    EXPECT_TRUE(AwaitReal([&] { return !m_events.empty() && !push.IsCacheExpire(); }));
    EXPECT_THAT(Stored("SELECT app FROM push_tokens"), ElementsAre("Zemikon"));

    const std::string check = Encription::Md5Sum("device" + KEYS::SERVER_HASH_KEY());
    Post("device#typed@example.org##" + check + "#date", KEYS::EMAIL_URL_LIVE());
    Post("device##Social@example.org#" + check + "#date", KEYS::EMAIL_URL_LIVE());
    EXPECT_THAT(Stored("SELECT email || ' ' || social_email FROM emails"),
                ElementsAre("typed@example.org Social@example.org"));

    for (const auto& [device, count] : {std::pair{"one", "1"}, {"two", "2"}, {"one", "2"}})
        EXPECT_EQ(Post(device, KEYS::UUID_COUNT_URL()).text, count);
}

TEST_F(WebServiceTest, AServerThatIsUntrustedSlowGarbledOrDownGivesAnErrorAndNoFrameWaitsForIt) {
    const std::string request = Request("Ann", "alps#1#1#1#score#postdata");
    const auto errorOf = [&](const std::string& host) {
        const HttpResponse reply = Post(request, host + "/");
        EXPECT_EQ(reply.text, "");
        return reply.error;
    };
    const std::string host = Settings::Get("web.host").AsString();
    for (const std::string& certificate : {MakeSelfSignedCertificate({"127.0.0.1"}).certificatePem, std::string()}) {
        Settings::Set("web.certificate", certificate);
        EXPECT_THAT(errorOf(host), HasSubstr("cert"));
    }
    EXPECT_THAT(errorOf(LoopbackPeer("nonsense, and no handshake").Url("https")), HasSubstr("SSL"));
    m_server->Stop(SIGKILL);
    EXPECT_THAT(errorOf(host), HasSubstr("connect"));

    Settings::Set("web.timeoutSeconds", 1.0);
    EXPECT_THAT(errorOf(LoopbackPeer(std::nullopt).Url("https")), HasSubstr("Timeout"));
    EXPECT_LT(m_longestFrame, std::chrono::milliseconds(500)) << "a frame waited for the server";
    EXPECT_FALSE(WasLogged(Encription::COMMON_KEY()));
}

TEST_F(WebServiceTest, ItsFilesAreTheOwnersAloneAndDamagedKeysAreNotReplaced) {
    using std::filesystem::perms;
    for (const auto& entry : std::filesystem::directory_iterator(ServerFolder()))
        EXPECT_EQ(entry.status().permissions() & (perms::group_all | perms::others_all), perms::none) << entry;

    m_server.reset();
    ASSERT_TRUE(Files::WriteAtomically(ServerFolder() + "/keys.json", "{}"));
    EXPECT_THROW(StartServer(), std::runtime_error);
    EXPECT_EQ(Files::Read(ServerFolder() + "/keys.json"), "{}");
}

TEST_F(WebServiceTest, AServerWhoseDatabaseIsReplacedWhileItRunsWritesNothingIntoTheNewFileAndStops) {
    Post(Request("Ann", "alps#900#0#0#score#postdata"));
    const std::string database = ServerFolder() + "/web.sqlite";
    const std::string backup = ServerFolder() + "/backup.sqlite";
    SqlDatabase(database).Run("VACUUM INTO ?", {backup});
    Post(Request("Bob", "alps#800#0#0#score#postdata"));
    std::filesystem::rename(backup, database);

    EXPECT_EQ(Post(Request("Cy", "alps#700#0#0#score#postdata")).status, 503);
    for (int look = 0; look < 1000 && m_server->IsRunning(); ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(m_server->Stop(SIGKILL), 1) << "it ends by itself, with the status of a failure";
    EXPECT_EQ(Stored("SELECT name FROM scores"), std::vector<std::string>{"Ann"});
}

} // namespace
