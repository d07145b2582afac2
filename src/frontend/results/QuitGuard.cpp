/*
 * Pays out on quit what the player has earned but no screen has paid yet, then saves the profiles.
 * A replay on its way to the results has its session settled through a SessionLedger, and EXP from
 * queued achievements is added after that. The save comes last, so that it holds both payments.
 */
#include "frontend/results/QuitGuard.h"

#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"
#include "frontend/results/SessionLedger.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "scoring/goals/SnowboardAchievementController.h"
#include "ui/screens/UIController.h"

namespace TQ_SnowboardGame::UI {

namespace {

void SettleReplayedSession() {
    const TQWorldInfo* world = TQWorldInfo::Instance();
    const TQGame* game = world ? world->ActiveGame() : nullptr;
    // Returning here skips the settling alone: OnAppQuit still pays the queued achievements and
    // saves, with or without a replay.
    if (!game || !game->IsReplay() || game->GetSceneToLoadOnExit() != SnowboardConst::SESSION_RESULT)
        return;
    if (std::optional<SessionLedger> session = SessionLedger::OfLastSession())
        session->Settle();
}

void PayQueuedAchievements() {
    SnowboardAchievementController* achievements = SnowboardAchievementController::Instance();
    SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current();
    if (achievements && profile)
        profile->AddEXP(achievements->TakePendingExp());
}

} // namespace

void QuitGuard::Describe(TypeBuilder<QuitGuard>& type) {
    type.Name("TQ_SnowboardGame.UI.QuitGuard").Base<Component>();
}

void QuitGuard::OnCreate() {
    GetObject().KeepAcrossScenes();
}

void QuitGuard::OnAppQuit() {
    SettleReplayedSession();
    PayQueuedAchievements();
    UIController::SaveLocalProfiles();
}

} // namespace TQ_SnowboardGame::UI
