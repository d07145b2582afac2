/*
 * Requests go through Http::Send to peers on the loopback that give a fixed answer or stay silent,
 * and the tests check what reaches the callback. Exchange makes one such call look synchronous.
 * Tests that leave a request pending or destroy its owner call Http::Send directly, with a
 * callback that fails the test if it runs.
 */
#include "engine/net/Http.h"

#include "support/EngineTest.h"
#include "support/Environment.h"
#include "support/LoopbackPeer.h"

using namespace testing;

namespace {

class HttpTest : public EngineTest {
protected:
    // Without an answer the wait records a failure and a default response goes back, so the
    // caller's own checks still run.
    HttpResponse Exchange(HttpRequest request) {
        std::optional<HttpResponse> response;
        Http::Send(m_owner, std::move(request), [&](const HttpResponse& reply) { response = reply; });
        EXPECT_FALSE(response) << "answered inside the call";
        EXPECT_TRUE(AwaitReal([&] { return response.has_value(); }));
        return response.value_or(HttpResponse{});
    }
};

TEST_F(HttpTest, PostsAnEscapedFormAndGivesTheReply) {
    const LoopbackPeer peer(LoopbackPeer::Reply("hello"));
    const HttpResponse response = Exchange({.url = peer.Url() + "/path", .form = {{"a b", "1&2=é"}, {"c", ""}}});

    EXPECT_EQ(response.text, "hello");
    EXPECT_EQ(response.error, "");
    EXPECT_THAT(peer.Requests(), ElementsAre(AllOf(StartsWith("POST /path "), EndsWith("a%20b=1%262%3D%C3%A9&c="))));
}

TEST_F(HttpTest, AServerOnThisMachineIsNotAskedThroughAProxy) {
    const LoopbackPeer proxy(LoopbackPeer::Reply("proxy"));
    const LoopbackPeer server(LoopbackPeer::Reply("server"));
    ChangedEnvironment environment;
    environment.Set("http_proxy", proxy.Url());
    environment.Unset("no_proxy");
    // Either spelling, if inherited from the machine, could exempt hosts from the proxy and change
    // the result.
    environment.Unset("NO_PROXY");

    EXPECT_EQ(Exchange({.url = server.Url()}).text, "server");
    // Names under .invalid never resolve, so this text can only have come through the proxy.
    EXPECT_EQ(Exchange({.url = "http://elsewhere.invalid/"}).text, "proxy");
}

TEST_F(HttpTest, EveryBadAnswerIsAnErrorWithoutText) {
    // The second body is one byte over the limit of 100 set below, and the fourth promises 50
    // bytes but sends 9.
    const std::string answers[] = {
        LoopbackPeer::Reply("gone", 404),
        LoopbackPeer::Reply(std::string(101, 'x')),
        "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut short",
        "\x01\x02 nonsense",
        "",
    };
    for (const std::string& answer : answers) {
        const LoopbackPeer peer(answer);
        const HttpResponse response = Exchange({.url = peer.Url(), .maxReplyBytes = 100});
        EXPECT_NE(response.error, "") << answer;
        EXPECT_EQ(response.text, "") << answer;
    }
    EXPECT_NE(Exchange({.url = "file:///etc/passwd"}).error, "");
}

TEST_F(HttpTest, ASilentPeerHoldsUpNeitherFramesNorOtherRequestsNorShutdown) {
    const LoopbackPeer silent(std::nullopt);
    const LoopbackPeer prompt(LoopbackPeer::Reply("quick"));
    Http::Send(m_owner, {.url = silent.Url(), .timeoutSeconds = 3600.0f}, [](auto&) { ADD_FAILURE(); });

    EXPECT_EQ(Exchange({.url = prompt.Url()}).text, "quick");
    EXPECT_THAT(Exchange({.url = silent.Url(), .timeoutSeconds = 0.05f}).error, HasSubstr("Timeout"));
    // The first request still has most of its hour left here, so a shutdown that waited for it
    // would hang.
    Restart();
}

TEST_F(HttpTest, ACallbackDiesWithItsOwner) {
    const LoopbackPeer peer(LoopbackPeer::Reply("late"));
    auto owner = std::make_unique<Object>();
    const auto captured = std::make_shared<int>();
    Http::Send(*owner, {.url = peer.Url()}, [captured](auto&) { ADD_FAILURE(); });
    owner.reset();

    // The callback holds the second reference, so a count of 1 shows that it was destroyed, not
    // merely left uncalled.
    EXPECT_TRUE(AwaitReal([&] { return captured.use_count() == 1; }));
}

} // namespace
