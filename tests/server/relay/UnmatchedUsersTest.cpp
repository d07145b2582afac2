#include "server/relay/UnmatchedUsers.h"

#include <gtest/gtest.h>

namespace {

TEST(UnmatchedUsers, TheNextIsTheLongestHereFromTheAddressWithTheMostInTheNetworkWithTheMost) {
    UnmatchedUsers users;
    EXPECT_EQ(users.Next(), std::nullopt);
    users.Add(1, "10.0.0", "10.0.0.1");
    users.Add(2, "10.0.9", "10.0.9.1");
    users.Add(3, "10.0.9", "10.0.9.2");
    users.Add(4, "10.0.9", "10.0.9.2");
    users.Add(5, "10.0.0", "10.0.0.5");
    EXPECT_EQ(users.Next(), 3);
    EXPECT_EQ(users.NextOutside("10.0.9"), 1);
    EXPECT_EQ(users.NextOutside("10.0.0"), 3);

    // Between networks and addresses with as many, the one whose first has been here longest goes first.
    users.Remove(3);
    EXPECT_EQ(users.Next(), 1);
    users.Remove(1);
    EXPECT_EQ(users.Next(), 2);
    users.Remove(2);
    users.Remove(2);
    EXPECT_EQ(users.Next(), 4);

    // One who comes back is the last from its address.
    users.Add(2, "10.0.0", "10.0.0.5");
    EXPECT_EQ(users.Next(), 5);
    users.Remove(5);
    EXPECT_EQ(users.Next(), 4);
    users.Remove(4);
    EXPECT_EQ(users.Next(), 2);
    EXPECT_EQ(users.NextOutside("10.0.0"), std::nullopt);
    users.Remove(2);
    EXPECT_EQ(users.Next(), std::nullopt);
}

} // namespace
