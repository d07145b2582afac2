/*
 * Opens the achievements from the main menu, turns the page by keys in both directions and goes
 * back, comparing the text on screen at each stop.
 */
#include "ResultsFixture.h"

using namespace TQ_SnowboardGame;
using testing::HasSubstr;
using testing::Not;

namespace {

using AchievementScreenTest = ResultsFixture;

TEST_F(AchievementScreenTest, EveryAchievementHasARowAndThePadTurnsThePages) {
    Launch();
    // This passes the goal of 100,000 and is a quarter of 1,000,000, so one row shows as met and
    // the other at 25%.
    Profile().careerPoints = 250'000;
    Tap("ACHIEVEMENTS");
    Await("achievement");
    const std::string firstPage = Screenful();
    WakePad();
    Press({Key::Up, Key::Return});
    const std::string secondPage = Screenful();
    EXPECT_THAT(secondPage, Not(HasSubstr("Unlock every board")));
    EXPECT_THAT(secondPage, HasSubstr("|Earn 100,000 career points|"));
    EXPECT_THAT(secondPage, HasSubstr("|Earn 1,000,000 career points (25%)|"));
    // The rows are spread over two pages, so only both texts together can hold them all.
    for (const auto* achievement : SnowboardGameDatabase::Instance()->AchievementDefinitions.All())
        EXPECT_THAT(firstPage + secondPage, HasSubstr(achievement->LocalizedLocalizationKey()));

    Press({Key::Right, Key::Return});
    EXPECT_EQ(Screenful(), firstPage);
    Press({Key::Escape});
    EXPECT_EQ(Destination(), "main_menu");
}

} // namespace
