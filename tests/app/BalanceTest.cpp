/*
 * Adds up what the game pays and what it charges, using the real database and templates, and
 * checks that the two stay in proportion. The fixture's helpers work out the EXP of a run, the
 * cost of a rider's upgrades and whether a single jump can meet an objective. The tests then hold
 * these against prices, against the order of the tracks and against the number of objectives in a
 * quick play event. A change to the content alone can make them fail.
 */
#include <set>

#include "app/Types.h"
#include "customisation/room/StatLevel.h"
#include "engine/core/Resources.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "scoring/goals/GoalExp.h"
#include "scoring/session/SnowboardGame.h"
#include "ui/UITest.h"

using namespace TQ_SnowboardGame;
using enum eSnowboardGameMode;

namespace {

/// Prices, rewards and targets, held against each other.
class BalanceTest : public UITest {
protected:
    BalanceTest() { RegisterAllTypes(); }

    static const SnowboardGameDatabase& Database() { return *SnowboardGameDatabase::Instance(); }

    static const SnowboardLevelDefinition& Track(eSnowboardGameMode mode, int order) {
        return *Database().GetOrderedLevelDefinition(order, mode);
    }

    /// For a finished run that just meets the track's score objective.
    static std::int64_t RunExp(const SnowboardLevelDefinition& track) {
        const SceneObject& mode = *Scenes::Template("Prefabs/Games/" + track.GameModePrefab());
        // The gain is asked of the mode's own template, so the values authored there count.
        return mode.GetComponent<SnowboardGame>()->GetLevelGain(track.GetMinScore());
    }

    static int PriceOfEveryUpgrade(const SnowboardCharacterDefinition& rider) {
        int price = 0;
        for (const eStatType stat : {eStatType::speed, eStatType::balance, eStatType::air, eStatType::spin}) {
            UI::StatLevel level{.base = rider.GetDefaultStat(stat),
                                .max = rider.GetMaxStat(stat),
                                .costFactor = rider.upgradeCostPercentage};
            // The price of a step is read before the step is taken, as it belongs to the level the
            // rider is at. The loop ends because each step brings the stat closer to its maximum.
            for (; !level.IsFull(); level.upgrade += level.NextStep())
                price += level.NextStepCost();
        }
        return price;
    }

    static bool OneJumpCanMeet(const SnowboardObjectiveDefinition& objective) {
        const Json goals = Resources::ReadJson("Prefabs/Objectives/Quickplay")["children"];
        const auto isIt = [&](const Json& goal) { return goal["name"].AsString() == objective.achievement; };
        const Json& fields = (*std::ranges::find_if(goals.Items(), isIt))["components"].Entries().front().second;
        // Judged by the fields authored on the goal's first component: an amount to complete, a
        // slide or a par time each rules out a single jump. A new kind of limit has to be added
        // here.
        return !fields.Find("completionAmount") && !fields.Find("isSlide") && !fields.Find("parTime");
    }
};

TEST_F(BalanceTest, AFirstRunOfAnyModePaysForABoard) {
    const int cheapBoard = Database().GetOrderedBoardDefinition(1)->price;
    for (const eSnowboardGameMode mode : {Freestyle, Halfpipe, BigAir}) {
        // The opening track of the mode, run once, with one objective met.
        const std::int64_t exp = RunExp(Track(mode, 0)) + ObjectiveExp(mode, 0, 1);
        EXPECT_GE(exp, cheapBoard);
        // The upper bound keeps this rider out of reach of a single run.
        EXPECT_LT(exp, Database().GetCharacterDefinition("DB_CHARACTER_DARRYL")->price);
    }
}

TEST_F(BalanceTest, AFinishedCareerPaysForEverythingWithLittleToSpare) {
    // The achievements ask for at least as many.
    const std::pair<eSnowboardGameMode, int> runsOfMode[] = {{Freestyle, 25}, {Halfpipe, 15}, {BigAir, 15}};
    std::int64_t earned = Profile().profileEXP;
    for (const auto& [mode, runs] : runsOfMode) {
        const int tracks = Database().GetModeLevelCount(mode);
        // Objectives pay once per track, however often it is run.
        earned += tracks * ObjectiveExp(mode, 0, 5);
        for (int run = 0; run < runs; ++run)
            earned += RunExp(Track(mode, run % tracks));
    }
    for (const TQAchievement* achievement : Database().AchievementDefinitions.All())
        earned += achievement->EXPValue();

    std::int64_t price = 0;
    for (const SnowboardBoardDefinition& board : Database().BoardDefinitions)
        price += board.price;
    for (const SnowboardCharacterDefinition& rider : Database().CharacterDefinitions) {
        // Upgrades are counted for each rider, since they are bought separately.
        price += rider.price + PriceOfEveryUpgrade(rider);
        for (const SnowboardOutfitDefinition& outfit : rider.outfits)
            price += outfit.price;
    }
    EXPECT_GE(earned, price);
    // At a total price of 1000, the career has to earn from 1000 to 1249.
    EXPECT_LT(earned, price * 5 / 4);
}

TEST_F(BalanceTest, EachTrackAsksForMoreThanTheOneBefore) {
    for (const eSnowboardGameMode mode : {Freestyle, Halfpipe, BigAir}) {
        // Starts at 1, as the first track has none before it. Equal scores fail as well.
        for (int order = 1; order < Database().GetModeLevelCount(mode); ++order)
            EXPECT_GT(Track(mode, order).GetMinScore(), Track(mode, order - 1).GetMinScore()) << Track(mode, order).id;
    }
}

TEST_F(BalanceTest, EveryQuickPlayEventIsFullForANewcomerAndTakesMoreThanOneJump) {
    const std::size_t drawn = Database().GameDesignDefinition.QuickplayObjectivesCount;
    for (const eSnowboardGameMode mode : {Freestyle, Halfpipe, BigAir}) {
        // Sets of kinds rather than counts of objectives: three easy objectives of one kind can
        // fill only one place in an event.
        std::set<SnowboardObjectiveDefinition::eObjectiveType> easyKinds;
        std::set<SnowboardObjectiveDefinition::eObjectiveType> oneJumpKinds;
        for (const SnowboardObjectiveDefinition& objective : Database().ObjectiveDefinitions) {
            if (objective.SuitsMode(mode) && objective.objectiveDifficulty == eDifficulty::easy)
                easyKinds.insert(objective.objectiveType);
            // Taken at any difficulty, so that harder events are covered too.
            if (objective.SuitsMode(mode) && OneJumpCanMeet(objective))
                oneJumpKinds.insert(objective.objectiveType);
        }
        // An event's objectives are all of different kinds.
        EXPECT_GE(easyKinds.size(), drawn);
        // With 3 places and at most 2 such kinds, at least one place goes to an objective that one
        // jump cannot meet.
        EXPECT_LT(oneJumpKinds.size(), drawn);
    }
}

} // namespace
