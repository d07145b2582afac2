#include "server/web/RequestAllowance.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(RequestAllowanceTest, AnAddressAndItsNetworkEachHaveABurstThenOneEachSoOftenOfEachKind) {
    RequestAllowance allowance;
    const RequestAllowance::Kind post{.name = "post", .perAddress = {3, 10s}, .perNetwork = {5, 1s}};
    const RequestAllowance::Kind read{.name = "read", .perAddress = {1, 1s}, .perNetwork = {1, 1s}};
    const RequestAllowance::Clock::time_point start;
    struct Case {
        const RequestAllowance::Kind& kind;
        const char* address;
        const char* network;
        RequestAllowance::Clock::duration at;
        bool isTaken;
    };
    const Case cases[] = {
        {post, "a", "n", 0s, true},   // a burst of three
        {post, "a", "n", 0s, true},   //
        {post, "a", "n", 0s, true},   //
        {post, "a", "n", 0s, false},  // the address's burst is spent
        {read, "a", "n", 0s, true},   // but not that of another kind
        {read, "a", "n", 0s, false},  //
        {post, "a", "n", 9s, false},  //
        {post, "a", "n", 10s, true},  // one more each ten seconds
        {post, "a", "n", 10s, false}, //
        {post, "b", "n", 10s, true},  // the network had one back each second, and has room for five in a burst
        {post, "c", "n", 10s, true},  //
        {post, "c", "n", 10s, true},  //
        {post, "d", "n", 10s, true},  //
        {post, "d", "n", 10s, false}, // the network's burst is spent, though the address has posted only once
        {post, "e", "m", 10s, true},  // another network is not held back
        {post, "d", "n", 11s, true},  // one more for the network each second
        {post, "", "", 11s, true},    // an address of an unknown kind is limited by nothing of its own
    };
    for (const Case& request : cases)
        EXPECT_EQ(allowance.Take(request.kind, request.address, request.network, start + request.at), request.isTaken)
            << request.kind.name << " from " << request.address << " at "
            << std::chrono::duration_cast<std::chrono::seconds>(request.at).count() << " s";
}

/// Whether a kind can be made without saying what it may cost, which would leave it without a limit.
template <class Kind>
concept IsMadeWithoutRates = requires {
    Kind{.name = "new", .refusal = "Too many."};
};
static_assert(!IsMadeWithoutRates<RequestAllowance::Kind>);

TEST(RequestAllowanceTest, AFloodFromMoreNetworksThanItRemembersSharesOneAllowanceAndIsHeldInBoundedMemory) {
    constexpr std::size_t kMost = 100;
    RequestAllowance allowance(kMost);
    const RequestAllowance::Kind post{.name = "post", .perAddress = {2, 10s}, .perNetwork = {2, 10s}};
    const RequestAllowance::Clock::time_point start;
    EXPECT_TRUE(allowance.Take(post, "honest", "home", start));
    int taken = 0;
    for (int network = 0; network < 100'000; ++network)
        taken += allowance.Take(post, "a" + std::to_string(network), "n" + std::to_string(network), start);
    EXPECT_LE(allowance.Remembered(), 2 * kMost + 2);
    // The networks that found room, and a burst for all the rest together.
    EXPECT_EQ(taken, static_cast<int>(kMost) - 1 + 2);
    // One that was remembered before keeps its own allowance.
    EXPECT_TRUE(allowance.Take(post, "honest", "home", start));
    EXPECT_FALSE(allowance.Take(post, "honest", "home", start));
    // A newcomer shares what is left of the flood's, until the flood's buckets are full again.
    EXPECT_FALSE(allowance.Take(post, "late", "new", start + 5s));
    EXPECT_TRUE(allowance.Take(post, "late", "new", start + 11s));
    EXPECT_TRUE(allowance.Take(post, "late", "new", start + 11s));
}

TEST(RequestAllowanceTest, AFloodFromMoreAddressesThanItRemembersLeavesANewcomerTheAllowanceOfItsNetwork) {
    // Few networks, each within its own allowance, whose many addresses fill what it remembers of addresses.
    constexpr std::size_t kMost = 100;
    RequestAllowance allowance(kMost);
    const RequestAllowance::Kind count{.name = "count", .perAddress = {2, 60s}, .perNetwork = {120, 10s}};
    const RequestAllowance::Clock::time_point start;
    for (int address = 0; address < 100'000; ++address)
        (void)allowance.Take(count, "a" + std::to_string(address), "n" + std::to_string(address % 20), start);
    EXPECT_LE(allowance.Remembered(), 2 * kMost + 2);
    EXPECT_TRUE(allowance.Take(count, "honest", "home", start + 1s)) << "a newcomer from a network of its own";
    EXPECT_TRUE(allowance.Take(count, "neighbour", "home", start + 1s));
    // Its network still holds the flood back.
    int taken = 0;
    for (int address = 0; address < 1000; ++address)
        taken += allowance.Take(count, "b" + std::to_string(address), "n0", start + 2s);
    EXPECT_EQ(taken, 0);
}

} // namespace
