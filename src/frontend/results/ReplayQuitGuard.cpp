/*
 * Settles the last session when the game is closed during a replay that would lead to the results
 * screen, and does nothing in any other case.
 */
#include "frontend/results/ReplayQuitGuard.h"

#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"
#include "frontend/results/SessionLedger.h"
#include "gamedata/SnowboardConst.h"
#include "ui/screens/UIController.h"

namespace TQ_SnowboardGame::UI {

void ReplayQuitGuard::Describe(TypeBuilder<ReplayQuitGuard>& type) {
    type.Name("TQ_SnowboardGame.UI.ReplayQuitGuard").Base<Component>();
}

void ReplayQuitGuard::OnCreate() {
    GetObject().KeepAcrossScenes();
}

void ReplayQuitGuard::OnAppQuit() {
    const TQWorldInfo* world = TQWorldInfo::Instance();
    const TQGame* game = world ? world->ActiveGame() : nullptr;
    if (!game || !game->IsReplay() || game->GetSceneToLoadOnExit() != SnowboardConst::SESSION_RESULT)
        return;
    if (std::optional<SessionLedger> session = SessionLedger::OfLastSession()) {
        session->Settle();
        // The save has to follow Settle, or the EXP just paid would be missing from it.
        UIController::SaveLocalProfiles();
    }
}

} // namespace TQ_SnowboardGame::UI
