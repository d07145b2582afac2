#include "server/PeerAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/un.h>

#include <gtest/gtest.h>

namespace {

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

TEST(PeerAddress, OneSubscribersAddressesShareAGroupAndOthersDoNot) {
    const struct {
        const char *one, *other;
        bool isSame;
    } cases[] = {
        {"192.0.2.7", "192.0.2.7", true},
        {"192.0.2.7", "192.0.2.8", false},
        {"192.0.2.7", "::ffff:192.0.2.7", true},
        {"::ffff:192.0.2.7", "::ffff:192.0.2.8", false},
        {"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:ffff", true},
        {"2001:db8:1:2::1", "2001:db8:1:3::1", false},
        {"::1", "::2", true},
    };
    for (const auto& [one, other, isSame] : cases) {
        EXPECT_FALSE(GroupOf(one).empty()) << one;
        EXPECT_EQ(GroupOf(one) == GroupOf(other), isSame) << one << " and " << other;
    }
}

TEST(PeerAddress, AnAddressOfAnotherKindHasNoGroup) {
    sockaddr_un local{};
    local.sun_family = AF_UNIX;
    EXPECT_EQ(AddressGroup(reinterpret_cast<const sockaddr&>(local)), "");
}

} // namespace
