#include "server/web/PostAllowance.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(PostAllowanceTest, AnAddressAndItsNetworkEachHaveABurstThenOneEachSoOften) {
    PostAllowance posts({.burst = 3, .every = 10s}, {.burst = 5, .every = 1s});
    const PostAllowance::Clock::time_point start;
    struct Case {
        const char* address;
        const char* network;
        PostAllowance::Clock::duration at;
        bool isTaken;
    };
    const Case cases[] = {
        {"a", "n", 0s, true},   // a burst of three
        {"a", "n", 0s, true},   //
        {"a", "n", 0s, true},   //
        {"a", "n", 0s, false},  // the address's burst is spent
        {"a", "n", 9s, false},  //
        {"a", "n", 10s, true},  // one more each ten seconds
        {"a", "n", 10s, false}, //
        {"b", "n", 10s, true},  // the network had one back each second, and has room for five in a burst
        {"c", "n", 10s, true},  //
        {"c", "n", 10s, true},  //
        {"d", "n", 10s, true},  //
        {"d", "n", 10s, false}, // the network's burst is spent, though the address has posted only once
        {"e", "m", 10s, true},  // another network is not held back
        {"d", "n", 11s, true},  // one more for the network each second
        {"", "", 11s, true},    // an address of an unknown kind is limited by nothing of its own
    };
    for (const Case& post : cases)
        EXPECT_EQ(posts.Take(post.address, post.network, start + post.at), post.isTaken)
            << post.address << " at " << std::chrono::duration_cast<std::chrono::seconds>(post.at).count() << " s";
}

} // namespace
