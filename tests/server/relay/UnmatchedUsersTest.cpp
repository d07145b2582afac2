#include "server/relay/UnmatchedUsers.h"

#include <gtest/gtest.h>

namespace {

TEST(UnmatchedUsers, TheNextIsTheLongestHereFromTheAddressWithTheMost) {
    UnmatchedUsers users;
    EXPECT_EQ(users.Next(), std::nullopt);
    users.Add(1, "10.0.0.1");
    users.Add(2, "10.0.0.9");
    users.Add(3, "10.0.0.9");
    users.Add(4, "10.0.0.5");
    EXPECT_EQ(users.Next(), 2);

    // With one from each address, the longest here goes first, wherever it comes from.
    users.Remove(2);
    EXPECT_EQ(users.Next(), 1);
    users.Remove(1);
    users.Remove(1);
    EXPECT_EQ(users.Next(), 3);

    // One who comes back is the last from its address.
    users.Add(1, "10.0.0.5");
    EXPECT_EQ(users.Next(), 4);
    users.Remove(4);
    EXPECT_EQ(users.Next(), 3);
    users.Remove(3);
    EXPECT_EQ(users.Next(), 1);
    users.Remove(1);
    EXPECT_EQ(users.Next(), std::nullopt);
}

} // namespace
