/*
 * Plays whole quickplay runs on one level and checks that the in-run objective list, the results
 * panel and the profile agree. Progress on two grab objectives goes into the profile before a
 * level starts and outlives the scene, while both panels belong to a single run. A test starts a
 * run with StandAtStart, plays it, and lets GiveUp run out the clock.
 */
#include "HUDFixture.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiToggle.h"
#include "framework/players/TQAchievement.h"
#include "ingame/quickplay/UIGameplay.h"
#include "ingame/quickplay/UIIngameObjective.h"
#include "ingame/quickplay/UIResults.h"

namespace {

using testing::ElementsAre;

class QuickplayPanelsTest : public HUDFixture {
protected:
    QuickplayPanelsTest() {
        // The tests count on this order: the first value from Marks is the one for two grabs.
        for (const char* id : {"QP_TwoGrabs", "QP_ThreeGrabs"}) {
            const auto& definition = *SnowboardGameDatabase::Instance()->GetObjectiveDefinition(id);
            Profile().quickplayProgress.push_back(SnowboardQuickplayObjectiveHelper::CreateNewProgress(definition));
        }
    }

    /// The done marks of the rows that show, in order.
    static std::vector<bool> Marks(const Component& panel) {
        std::vector<bool> marks;
        for (const UIIngameObjective* row : panel.GetObject().GetComponentsInChildren<UIIngameObjective>())
            marks.push_back(row->GetObject().Find("MARK")->GetComponent<GuiToggle>()->IsOn());
        return marks;
    }

    static bool Shows(const UIResults& results, std::string_view button) {
        return results.GetObject().Find(button)->IsActiveInHierarchy();
    }

    static std::int64_t TwoGrabsExp() {
        for (const TQAchievement* objective : Game().ActiveObjectives()) {
            if (objective->Name() == "Quickplay_TwoGrabs")
                return objective->EXPValue();
        }
        // Zero means the objective is not active; the test asserts a positive worth, or its later
        // EXP comparison would prove nothing.
        return 0;
    }

    void GiveUp() {
        Game().GameTimeOver();
        Step(2);
    }
};

TEST_F(QuickplayPanelsTest, EveryRunHasPanelsOfItsOwnAndAnObjectivePaysOnce) {
    StandAtStart("DB_QUICKPLAY_CANADA_01");
    const Handle<UIGameplay> firstList = UIGameplay::Instance();
    ASSERT_TRUE(firstList->GetObject().IsActiveInHierarchy());
    const std::int64_t worth = TwoGrabsExp();
    ASSERT_GT(worth, 0);
    ScoreGrab();
    ScoreGrab();
    EXPECT_THAT(Marks(*firstList), ElementsAre(true, false));

    // Taken after the second grab, so the rise by worth has to come at the end of the run and not
    // at the grab itself.
    const std::int64_t expBefore = Profile().profileEXP;
    GiveUp();
    const Handle<UIResults> firstResults = UIResults::Instance();
    ASSERT_TRUE(firstResults->GetObject().IsActiveInHierarchy());
    EXPECT_EQ(Profile().profileEXP, expBefore + worth);
    EXPECT_TRUE(Shows(*firstResults, "BTN_RETRY"));
    EXPECT_TRUE(Shows(*firstResults, "BTN_SKIP"));
    EXPECT_FALSE(Shows(*firstResults, "BTN_NEXT"));
    // Hidden behind the results, the run's list no longer hears of scene loads.
    EXPECT_FALSE(firstList->GetObject().IsActiveInHierarchy());

    StandAtStart("DB_QUICKPLAY_CANADA_01");
    EXPECT_FALSE(firstList);
    EXPECT_FALSE(firstResults);
    const Handle<UIGameplay> secondList = UIGameplay::Instance();
    ASSERT_TRUE(secondList);
    EXPECT_TRUE(secondList->GetObject().IsActiveInHierarchy());
    // The mark comes from the progress kept in the profile, as no grab has been scored in this
    // run.
    EXPECT_THAT(Marks(*secondList), ElementsAre(true, false));

    GiveUp();
    EXPECT_TRUE(UIResults::Instance()->GetObject().IsActiveInHierarchy());
    EXPECT_EQ(Profile().profileEXP, expBefore + worth);
}

TEST_F(QuickplayPanelsTest, AJumpHeldAsTheRunEndsDoesNotAnswerItsResults) {
    StandAtStart("DB_QUICKPLAY_CANADA_01");
    Press(Key::K); // the pad is in use
    InputFeed::SetButton(PadButton::A, true);
    Step(2);
    GiveUp();
    // The button stays down well into the results, and its release, not a new press, is what must
    // leave them alone.
    Step(90);
    InputFeed::SetButton(PadButton::A, false);
    Step(3);
    EXPECT_FALSE(Scenes::IsLoading());
    Press(Key::Space);
    EXPECT_TRUE(Scenes::IsLoading());
}

} // namespace
