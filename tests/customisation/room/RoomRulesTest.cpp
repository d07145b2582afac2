/*
 * Checks the rules for spending EXP in the character room: buying riders, outfits and boards
 * through Purchase, and raising stats through UpgradePlan and StatLevel. The fixture takes the
 * player from the running world and the goods from the game database, while upgrades work on a
 * hand-built rider whose range and price factor are known. Steps are staged in the plan first,
 * where they count against the balance; the profile is charged when SaveUpgrade runs, and
 * CancelUpgrade drops them instead. StatLevel is also tested alone, on plain numbers.
 */
#include "../../ui/UITest.h"
#include "customisation/room/Purchase.h"
#include "customisation/room/UpgradePlan.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/SnowboardPlayerInfo.h"
#include "gamedata/menus/ScreenRecords.h"

using namespace TQ_SnowboardGame;
using namespace TQ_SnowboardGame::UI;
using testing::ElementsAre;

namespace {

class RoomRulesTest : public UITest {
protected:
    using enum Purchase::Result;
    using enum UpgradePlan::Staging;

    // Both stats span 0.6, and nine steps fill a stat, so one step is worth about 0.067. A cost
    // percentage of 1 leaves the base prices unscaled.
    RoomRulesTest() {
        m_rider.id = "DB_CHARACTER_FRED";
        m_rider.upgradeCostPercentage = 1.0f;
        m_rider.defaultSpeed = m_rider.defaultOllie = 0.2f;
        m_rider.maxSpeed = m_rider.maxOllie = 0.8f;
    }

    static SnowboardPlayerInfo& Player() {
        return dynamic_cast<SnowboardPlayerInfo&>(*TQWorldInfo::Instance()->GetMainPlayer());
    }
    static const SnowboardCharacterDefinition& Rider(int order) {
        return *SnowboardGameDatabase::Instance()->GetOrderedCharacterDefinition(order);
    }
    static const SnowboardBoardDefinition& Board(int order) {
        return *SnowboardGameDatabase::Instance()->GetOrderedBoardDefinition(order);
    }

    SnowboardCharacterDefinition m_rider;
    CharacterRoomHandlerHelper m_helper;
    // Must stay below m_helper, because members are built in declaration order. Player() runs here
    // before the constructor body, so UITest has to have set up the main player by then.
    UpgradePlan m_plan{Player(), m_helper};
};

TEST_F(RoomRulesTest, AnItemIsChargedAndRecordedTogetherAndOnlyOnce) {
    // The rider comes before the outfit because an outfit of a locked rider is refused.
    for (const Purchase& item :
         {Purchase::OfRider(Rider(2)), Purchase::OfOutfit(Rider(2), 1), Purchase::OfBoard(Board(5))}) {
        Profile().profileEXP = item.Price() - 1;
        EXPECT_EQ(item.Complete(Player()), Refused);
        EXPECT_TRUE(item.IsForSale());

        Profile().AddEXP(1);
        EXPECT_NE(item.Complete(Player()), Refused);
        EXPECT_EQ(Profile().profileEXP, 0);

        // With 9000 EXP at hand, the refusal can only come from the item being owned already, and
        // the balance must stay untouched.
        Profile().profileEXP = 9000;
        EXPECT_EQ(item.Complete(Player()), Refused);
        EXPECT_EQ(Profile().profileEXP, 9000);
    }
    EXPECT_EQ(Player().CurrentCharacter(), Rider(2).id);
    EXPECT_EQ(Player().CurrentOutfit(), 1);
    EXPECT_EQ(Player().CurrentBoard(), Board(5).id);
}

TEST_F(RoomRulesTest, NeitherTheSecretRiderNorALockedRidersOutfitIsSold) {
    EXPECT_EQ(Purchase::OfRider(Rider(8)).Complete(Player()), Refused);
    EXPECT_EQ(Purchase::OfOutfit(Rider(2), 1).Complete(Player()), Refused);
}

TEST_F(RoomRulesTest, TheSecondBoardBoughtAsksForAReview) {
    // No balance is set here, so the EXP the fixture starts with has to cover three boards.
    EXPECT_EQ(Purchase::OfBoard(Board(1)).Complete(Player()), Bought);
    EXPECT_EQ(Purchase::OfBoard(Board(2)).Complete(Player()), BoughtAndReviewDue);
    EXPECT_EQ(Purchase::OfBoard(Board(3)).Complete(Player()), Bought);
}

TEST_F(RoomRulesTest, NineStepsFillAStat) {
    Profile().profileEXP = 5000;
    std::vector<int> costs;
    for (int step = 0; step < 9; ++step) {
        costs.push_back(m_plan.Level(m_rider, eStatType::air).NextStepCost());
        ASSERT_EQ(m_plan.StageStep(m_rider, eStatType::air), Staged);
    }
    // The price rises with each third of the range: 3 x 250 + 3 x 500 + 3 x 750 = 4500, which
    // leaves 500 of the 5000 after saving.
    EXPECT_THAT(costs, ElementsAre(250, 250, 250, 500, 500, 500, 750, 750, 750));
    EXPECT_EQ(m_plan.StageStep(m_rider, eStatType::air), Full);
    EXPECT_EQ(Profile().profileEXP, 5000);

    EXPECT_EQ(m_plan.SaveUpgrade(m_rider), 4500);
    EXPECT_EQ(m_plan.SaveUpgrade(m_rider), 0);
    EXPECT_EQ(Profile().profileEXP, 500);
    EXPECT_NEAR(Profile().GetCharacterProgress(m_rider.id).jumpUpgradeStat, 0.6f, 1e-5f);
    EXPECT_EQ(Profile().GetCharacterProgress(m_rider.id).speedUpgradeStat, 0.0f);
}

TEST(StatLevel, StepsAndPrices) {
    struct Case {
        const char* what;
        StatLevel level;
        float step;
        int cost;
        bool isFull;
    };
    // The first two numbers bound the stat, the next two are what has been added to it, and the
    // last scales the price. 250 x 1.15 = 287.5 is charged as 287. A level of 0.27 is still in the
    // first third of 0.9, but its step reaches 0.37, in the second, and costs 500. With 0.5 + 0.37
    // added, just 0.03 is left to step.
    const Case cases[] = {
        {"the price is cut, not rounded", {0.0f, 0.9f, 0.0f, 0.0f, 1.15f}, 0.1f, 287, false},
        {"priced by the level reached", {0.0f, 0.9f, 0.27f, 0.0f, 1.0f}, 0.1f, 500, false},
        {"the last step is cut short", {0.0f, 0.9f, 0.5f, 0.37f, 1.3f}, 0.03f, 974, false},
        {"a maximum that rounds down", {0.3f, 0.754f, 0.454f, 0.0f, 1.0f}, 0.0f, 750, true},
        {"no range", {0.504f, 0.504f, 0.0f, 0.0f, 1.0f}, 0.0f, 750, true},
        {"stored above the maximum", {0.3f, 0.7f, 5.0f, 0.0f, 1.0f}, 0.0f, 750, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_NEAR(each.level.NextStep(), each.step, 1e-5f);
        EXPECT_EQ(each.level.NextStepCost(), each.cost);
        EXPECT_EQ(each.level.IsFull(), each.isFull);
    }
}

TEST_F(RoomRulesTest, WhatIsStagedOnAnyStatCountsAgainstTheBalanceUntilItIsCancelled) {
    Profile().profileEXP = 600;
    EXPECT_EQ(m_plan.StageStep(m_rider, eStatType::speed), Staged);
    EXPECT_EQ(m_plan.StageStep(m_rider, eStatType::air), Staged);
    // Two steps at 250 leave 100 of the 600, too little for a third.
    EXPECT_EQ(m_plan.StageStep(m_rider, eStatType::speed), NotEnoughExp);
    EXPECT_EQ(m_plan.BalanceLeft(), 100);

    m_plan.CancelUpgrade();
    EXPECT_EQ(m_plan.BalanceLeft(), 600);
    EXPECT_EQ(m_plan.Level(m_rider, eStatType::speed).Total(), m_rider.defaultSpeed);
}

TEST_F(RoomRulesTest, OnlyTheFirstGoodStatAsksForAReviewAndOnlyOnce) {
    EXPECT_FALSE(m_plan.ClaimReview(m_rider));
    m_rider.defaultOllie = 0.3f;
    m_rider.defaultSpin = 0.9f;
    // Two stats were raised, yet they yield a single claim. A claim is not spent for good, though:
    // raising speed afterwards allows another.
    EXPECT_TRUE(m_plan.ClaimReview(m_rider));
    EXPECT_FALSE(m_plan.ClaimReview(m_rider));
    m_rider.defaultSpeed = 0.4f;
    EXPECT_TRUE(m_plan.ClaimReview(m_rider));
}

} // namespace
