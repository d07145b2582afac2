/*
 * Checks how places are shared out among networks: the newcomer's network counts towards the
 * division even before it holds a place, and a configured minimum stops the share from shrinking
 * too far.
 */
#include "server/relay/PlaceShares.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaceShares, ANewcomerBelowItsShareTakesFromTheNetworkWithTheMostOnceThatIsOverItsShare) {
    // Twelve places, no network's share below two.
    PlaceShares shares(12, 2);
    int id = 0;
    const auto fill = [&](const std::string& network, int count) {
        for (int number = 0; number < count; ++number)
            shares.Add(++id, network, network + ".1");
    };
    fill("a", 7);
    fill("b", 5);
    // Twelve places over a, b and the newcomer's c make four each, and a holds seven.
    EXPECT_EQ(shares.OverShare("c"), "a") << "a third of twelve for each";
    EXPECT_EQ(shares.OverShare("b"), "a") << "b holds less than its half";
    EXPECT_EQ(shares.OverShare("a"), std::nullopt);
    EXPECT_EQ(shares.LongestIn("a"), 1);

    shares.Remove(1);
    shares.Remove(2);
    shares.Remove(3);
    fill("c", 3);
    // Ids 1 to 3 were a's, so a is down to four and b's five are the most.
    EXPECT_EQ(shares.OverShare("c"), "b") << "c, with three of its four, may take the fifth of b";
    EXPECT_EQ(shares.OverShare("d"), "b");
    EXPECT_EQ(shares.LongestIn("a"), 4);

    // However many networks hold one place each, a household keeps what it may hold from one address.
    PlaceShares crowded(12, 2);
    crowded.Add(1, "home", "home.1");
    crowded.Add(2, "home", "home.1");
    for (int other = 3; other <= 12; ++other)
        crowded.Add(other, std::to_string(other), std::to_string(other) + ".1");
    // Twelve networks would get one place each, but the minimum of two keeps home from being over.
    EXPECT_EQ(crowded.OverShare("newcomer"), std::nullopt);
    EXPECT_EQ(crowded.HeldBy("home"), 2);
    EXPECT_EQ(crowded.HeldAt("home.1"), 2);
    crowded.Remove(1);
    // Removing an id twice must not lower the count again.
    crowded.Remove(1);
    EXPECT_EQ(crowded.HeldAt("home.1"), 1);
}

} // namespace
