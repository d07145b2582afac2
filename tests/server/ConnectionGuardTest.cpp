#include "server/web/ConnectionGuard.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

/// Connections from made-up addresses, each a socket whose far end tells whether the guard has hung up on it.
class ConnectionGuardTest : public testing::Test {
protected:
    ~ConnectionGuardTest() override {
        m_places.clear();
        for (const auto& [name, ends] : m_sockets) {
            close(ends.first);
            close(ends.second);
        }
    }

    /// `name` is an address and a tag, such as "10.0.0.1 a".
    bool Admit(const std::string& name, bool mayTakeAPlace = true) {
        const std::string address = name.substr(0, name.find(' '));
        sockaddr_storage peer{};
        auto& v4 = reinterpret_cast<sockaddr_in&>(peer);
        auto& v6 = reinterpret_cast<sockaddr_in6&>(peer);
        if (inet_pton(AF_INET, address.c_str(), &v4.sin_addr) == 1)
            v4.sin_family = AF_INET;
        else if (inet_pton(AF_INET6, address.c_str(), &v6.sin6_addr) == 1)
            v6.sin6_family = AF_INET6;
        int ends[2];
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
        m_sockets[name] = {ends[0], ends[1]};
        std::optional<ConnectionGuard::Place> place = m_guard->Admit(
            reinterpret_cast<const sockaddr&>(peer),
            [socket = ends[0]](bool isAnswered) { shutdown(socket, isAnswered ? SHUT_RD : SHUT_RDWR); }, mayTakeAPlace);
        if (place)
            m_places.emplace(name, std::move(*place));
        return place.has_value();
    }

    void Release(const std::string& name) { m_places.erase(name); }
    void Answer(const std::string& name) { m_places.at(name).Answered(); }

    /// Whether the far end has been told that the connection is over.
    bool IsHungUp(const std::string& name) const {
        char byte = 0;
        return recv(m_sockets.at(name).second, &byte, 1, MSG_DONTWAIT) == 0;
    }

    /// Whether the connection reads no more.
    bool IsDeaf(const std::string& name) const {
        char byte = 0;
        return recv(m_sockets.at(name).first, &byte, 1, MSG_DONTWAIT) == 0;
    }

    std::optional<ConnectionGuard> m_guard; ///< outlives the places
    std::map<std::string, std::pair<int, int>> m_sockets;
    std::map<std::string, ConnectionGuard::Place> m_places;
};

TEST_F(ConnectionGuardTest, OneAddressHoldsItsShareAndHasItBackWhenOneGoes) {
    m_guard.emplace(ConnectionGuard::Limits{.total = 100, .perAddress = 2});
    // The same address, or the same IPv6 /64 network, or the same IPv4 address mapped into IPv6.
    const struct {
        const char *one, *other;
    } sameAddresses[] = {
        {"10.0.0.1", "10.0.0.1"},
        {"2001:db8:0:1::1", "2001:db8:0:1:ffff::2"},
        {"10.0.0.2", "::ffff:10.0.0.2"},
    };
    for (const auto& [one, other] : sameAddresses) {
        EXPECT_TRUE(Admit(fmt::format("{} a", one)));
        EXPECT_TRUE(Admit(fmt::format("{} b", other)));
        EXPECT_FALSE(Admit(fmt::format("{} c", one))) << one;
        EXPECT_FALSE(Admit(fmt::format("{} d", other))) << other;
        Release(fmt::format("{} a", one));
        EXPECT_TRUE(Admit(fmt::format("{} e", other))) << other;
    }
    EXPECT_TRUE(Admit("2001:db8:0:2::1 a")) << "another /64 network";
    EXPECT_TRUE(Admit("10.0.0.3 a"));
    for (const auto& [name, ends] : m_sockets)
        EXPECT_FALSE(IsHungUp(name)) << name;
}

TEST_F(ConnectionGuardTest, AFullGuardGivesTheOldestPlaceOfTheBusiestAddressesToOneThatHoldsFewer) {
    m_guard.emplace(ConnectionGuard::Limits{.total = 4, .perAddress = 3});
    for (const char* name : {"10.0.0.1 a", "10.0.0.2 a", "10.0.0.1 b", "10.0.0.3 a"})
        ASSERT_TRUE(Admit(name));

    EXPECT_FALSE(Admit("10.0.0.1 c")) << "it holds the most already";
    EXPECT_TRUE(Admit("10.0.0.4 a"));
    EXPECT_TRUE(IsHungUp("10.0.0.1 a"));
    // Each holds one now, so only an address that holds none may come in, in place of the oldest.
    EXPECT_FALSE(Admit("10.0.0.2 b"));
    EXPECT_TRUE(Admit("10.0.0.5 a"));
    EXPECT_TRUE(IsHungUp("10.0.0.2 a"));
    EXPECT_FALSE(IsHungUp("10.0.0.1 b"));

    // What has been hung up gives back no place when it goes; what goes of its own accord does.
    Release("10.0.0.1 a");
    EXPECT_FALSE(Admit("10.0.0.3 b"));
    Release("10.0.0.4 a");
    EXPECT_TRUE(Admit("10.0.0.3 c"));
    for (const char* name : {"10.0.0.1 b", "10.0.0.3 a", "10.0.0.5 a", "10.0.0.3 c"})
        EXPECT_FALSE(IsHungUp(name)) << name;
}

TEST_F(ConnectionGuardTest, OneThatMayTakeNoPlaceIsGivenOnlyAFreeOneAndHangsNoOneUp) {
    m_guard.emplace(ConnectionGuard::Limits{.total = 2, .perAddress = 3});
    ASSERT_TRUE(Admit("10.0.0.1 a", false));
    ASSERT_TRUE(Admit("10.0.0.1 b"));
    Answer("10.0.0.1 a");
    EXPECT_FALSE(Admit("10.0.0.2 a", false));
    EXPECT_FALSE(IsHungUp("10.0.0.1 a"));
    EXPECT_FALSE(IsHungUp("10.0.0.1 b"));
    Release("10.0.0.1 a");
    EXPECT_TRUE(Admit("10.0.0.2 a", false));
}

TEST_F(ConnectionGuardTest, AConnectionThatHasItsAnswerCountsAgainstNoAddressAndIsTheFirstToGo) {
    m_guard.emplace(ConnectionGuard::Limits{.total = 3, .perAddress = 1});
    ASSERT_TRUE(Admit("10.0.0.2 a"));
    ASSERT_TRUE(Admit("10.0.0.1 a"));
    Answer("10.0.0.1 a");
    EXPECT_TRUE(Admit("10.0.0.1 b"));
    EXPECT_FALSE(Admit("10.0.0.1 c"));

    EXPECT_TRUE(Admit("10.0.0.3 a"));
    EXPECT_TRUE(IsDeaf("10.0.0.1 a"));
    EXPECT_FALSE(IsHungUp("10.0.0.1 a")) << "its answer may be on its way still";
    EXPECT_FALSE(IsDeaf("10.0.0.2 a")) << "older, but still waiting";

    // One that has been hung up is out for good, even when it is answered after; the oldest waiting one goes next.
    Answer("10.0.0.1 a");
    EXPECT_TRUE(Admit("10.0.0.4 a"));
    EXPECT_TRUE(IsHungUp("10.0.0.2 a"));
    // An answered one gives its place back when it goes.
    Answer("10.0.0.3 a");
    Release("10.0.0.3 a");
    EXPECT_TRUE(Admit("10.0.0.5 a"));
    for (const char* name : {"10.0.0.1 b", "10.0.0.4 a", "10.0.0.5 a"})
        EXPECT_FALSE(IsHungUp(name)) << name;
}

} // namespace
