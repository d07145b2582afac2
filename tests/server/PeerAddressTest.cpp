/*
 * Checks how socket addresses are sorted into two groups, a narrow one from AddressGroup and a
 * wider one from NetworkGroup. Text addresses are parsed into socket structures, and pairs of them
 * are compared by whether their group strings match.
 */
#include "server/PeerAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/un.h>

#include <gtest/gtest.h>

namespace {

// Both references view the same zeroed storage. The family is set only once the text has parsed,
// with IPv4 tried first, so text that is neither leaves the family at zero.
sockaddr_storage Peer(const char* address) {
    sockaddr_storage peer{};
    auto& v4 = reinterpret_cast<sockaddr_in&>(peer);
    auto& v6 = reinterpret_cast<sockaddr_in6&>(peer);
    if (inet_pton(AF_INET, address, &v4.sin_addr) == 1)
        v4.sin_family = AF_INET;
    else if (inet_pton(AF_INET6, address, &v6.sin6_addr) == 1)
        v6.sin6_family = AF_INET6;
    return peer;
}

std::string GroupOf(const char* address) {
    const sockaddr_storage peer = Peer(address);
    return AddressGroup(reinterpret_cast<const sockaddr&>(peer));
}

std::string NetworkOf(const char* address) {
    const sockaddr_storage peer = Peer(address);
    return NetworkGroup(reinterpret_cast<const sockaddr&>(peer));
}

TEST(PeerAddress, OneSubscribersAddressesShareAGroupAndOneCustomersANetwork) {
    const struct {
        const char *one, *other;
        bool isSameGroup, isSameNetwork;
    } cases[] = {
        {"192.0.2.7", "192.0.2.7", true, true},
        {"192.0.2.7", "192.0.2.8", false, true},
        {"192.0.2.7", "192.0.3.7", false, false},
        {"192.0.2.7", "::ffff:192.0.2.7", true, true},
        {"::ffff:192.0.2.7", "::ffff:192.0.2.8", false, true},
        {"::ffff:192.0.2.7", "::ffff:192.0.3.7", false, false},
        {"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:ffff", true, true},
        {"2001:db8:1:2::1", "2001:db8:1:3::1", false, true},
        {"2001:db8:1:2::1", "2001:db8:2:2::1", false, false},
        {"::1", "::2", true, true},
        {"0.0.0.1", "::1", false, false},
    };
    for (const auto& [one, other, isSameGroup, isSameNetwork] : cases) {
        // Two empty strings would compare equal and pass as a shared group, so emptiness is ruled
        // out first.
        EXPECT_FALSE(GroupOf(one).empty() || NetworkOf(one).empty()) << one;
        EXPECT_EQ(GroupOf(one) == GroupOf(other), isSameGroup) << one << " and " << other;
        EXPECT_EQ(NetworkOf(one) == NetworkOf(other), isSameNetwork) << one << " and " << other;
    }
}

TEST(PeerAddress, AnAddressOfAnotherKindHasNoGroup) {
    sockaddr_un local{};
    local.sun_family = AF_UNIX;
    EXPECT_EQ(AddressGroup(reinterpret_cast<const sockaddr&>(local)), "");
    EXPECT_EQ(NetworkGroup(reinterpret_cast<const sockaddr&>(local)), "");
}

} // namespace
