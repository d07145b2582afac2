/*
 * Checks how Quickplay chooses the track and the three objectives of a run and keeps them in the
 * profile. SetUpRun can be repeated and gives the same event until SkipEvent is called; the set-up
 * after that moves on to the next track. Stored ids that the content does not know lead to a new
 * draw.
 */
#include "ui/screens/Quickplay.h"
#include "UITest.h"
#include "gamedata/SnowboardGameDatabase.h"

using namespace TQ_SnowboardGame;
using namespace TQ_SnowboardGame::UI;

namespace {

class QuickplaySetUpTest : public UITest {
protected:
    static std::string SetUpRun() { return Quickplay::SetUpRun(Profile()).id; }

    static std::vector<std::string> Objectives() {
        std::vector<std::string> ids;
        for (const SnowboardQuickplayObjectiveProgress& record : Profile().quickplayProgress)
            ids.push_back(record.ID);
        return ids;
    }
};

TEST_F(QuickplaySetUpTest, AnEventStaysUntilItIsDoneAndThenEveryTrackHasItsTurn) {
    const SnowboardGameDatabase& database = *SnowboardGameDatabase::Instance();
    std::vector<std::string> tour;
    for (const auto region : database.GameDesignDefinition.GetAvailableRegions()) {
        for (const SnowboardLevelDefinition* track : database.GetQuickPlayLevelsForRegion(region))
            tour.push_back(track->id);
    }
    // The first track is repeated at the end, so the loop also shows that the tour wraps round.
    tour.push_back(tour.front());

    for (const std::string& track : tour) {
        EXPECT_EQ(SetUpRun(), track);
        const std::vector<std::string> drawn = Objectives();
        EXPECT_EQ(drawn.size(), 3u);
        EXPECT_EQ(SetUpRun(), track);
        EXPECT_EQ(Objectives(), drawn);
        Quickplay::SkipEvent(Profile());
    }
    // The count ends one below the number of skips. With 3 tracks the tour has 4 entries and 4
    // skips, but no set-up follows the last skip.
    EXPECT_EQ(Profile().quickplayEventsCompleted, std::ssize(tour) - 1);
}

TEST_F(QuickplaySetUpTest, WhatTheContentNoLongerKnowsIsDrawnAfresh) {
    const std::string first = SetUpRun();
    Profile().quickplayTrackID = "DB_MELTED";
    EXPECT_EQ(SetUpRun(), first);

    Quickplay::SkipEvent(Profile());
    Profile().quickplayProgress[1].ID = "lost";
    // The unknown id outweighs the skip: the same track comes back instead of the next one, and
    // the count checked at the end stays 0.
    EXPECT_EQ(SetUpRun(), first);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Cannot find objective id:lost"));

    Profile().quickplayProgress.pop_back();
    EXPECT_EQ(SetUpRun(), first);
    EXPECT_EQ(Objectives().size(), 3u);
    EXPECT_EQ(Profile().quickplayEventsCompleted, 0);
}

} // namespace
