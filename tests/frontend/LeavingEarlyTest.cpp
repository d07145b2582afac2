/*
 * Checks that goals met during a run are paid exactly once when the run ends without a results
 * screen. The constructor starts a run and notes one objective and one achievement as met but
 * unpaid. Each test then leaves in its own way, by the pause menu, with a popup still open or
 * straight from the slope, and compares the experience with m_paidOnce.
 */
#include "ResultsFixture.h"
#include "framework/players/TQController.h"
#include "ingame/pause/SkatingInGameOption.h"
#include "scoring/goals/SnowboardAchievementController.h"
#include "scoring/session/SnowboardGame.h"
#include "scoring/session/SnowboardPlayerState.h"

using namespace TQ_SnowboardGame;

namespace {

constexpr std::int64_t kFirstObjectiveExp = 300;

/// Runs that never reach the results screen, with one objective and one achievement met on the way.
class LeavingEarlyTest : public ResultsFixture {
protected:
    LeavingEarlyTest() {
        Profile().hasShownTrackSelectionHandlerTip = true;
        Launch();
        const Track& track = Freestyle(0);
        SnowboardConst::GAME_MODE = Mode::Freestyle;
        World::Instance()->SetPendingGame(TQGameStartInfo{.GameModePrefab = track.GameModePrefab(),
                                                          .GameOverScene = "session_results",
                                                          .GameQuitScene = "track_selection"});
        LoadScene(track.sceneName + "_LOWRES");
        RunFor(1.0f);

        // Each goal is entered twice, in the profile and in the rider's list for this run, as if
        // it had been met while riding.
        SnowboardPlayerState& rider = *SnowboardPlayerState::Of(SnowboardGame::Active()->Controllers().front());
        const std::string objective = track.levelAchievements.At(0)->Name();
        Profile().SetObjectiveUnlocked(objective);
        rider.unlockedObjectives.push_back(objective);

        const TQAchievement& achievement = *SnowboardGameDatabase::Instance()->AchievementDefinitions.At(0);
        Profile().SetAchievementUnlocked(achievement.Name());
        SnowboardAchievementController::Instance()->AddAchievementToQueue(achievement);
        rider.unlockedAchievements.push_back(achievement.Name());
        // Taken while nothing has been paid yet, so a payment left out gives less and one made
        // twice gives more.
        m_paidOnce = Profile().profileEXP + kFirstObjectiveExp + achievement.EXPValue();
    }

    void QuitFromThePauseMenu() {
        Scenes::FindComponent<UI::SkatingInGameOption>()->Call("OnMainMenuConfirm");
        Await("track_selection");
        ASSERT_TRUE(PopUpController::IsShowing());
    }

    // Clearing the flag lets InitGlobal run its start-up work a second time in the same process,
    // after Restart.
    std::int64_t ExpAfterRestart() {
        Restart();
        SnowboardConst::isGlobalInit = false;
        SnowboardConst::InitGlobal();
        return Profile().profileEXP;
    }

    std::int64_t m_paidOnce = 0;
};

TEST_F(LeavingEarlyTest, QuittingFromThePauseMenuPaysEachGoalOnce) {
    QuitFromThePauseMenu();
    ReadPopups();
    EXPECT_EQ(Profile().profileEXP, m_paidOnce);
    EXPECT_EQ(ExpAfterRestart(), m_paidOnce);
}

TEST_F(LeavingEarlyTest, ClosingTheGameUnderAnAchievementsPopupStillPays) {
    // The popup is deliberately left unread, so the payment can't depend on its being closed.
    QuitFromThePauseMenu();
    EXPECT_EQ(ExpAfterRestart(), m_paidOnce);
}

TEST_F(LeavingEarlyTest, ClosingTheGameOnTheSlopeStillPays) {
    // There is no quit at all here: what was unpaid on the slope has to be paid by the next
    // start-up.
    EXPECT_EQ(ExpAfterRestart(), m_paidOnce);
}

} // namespace
