/*
 * Handles the buttons that lead away from the results. Each handler asks MayLeave first, so nobody
 * leaves before the run is settled. Most exits then go through OnButtonExitMenu, which may put the
 * congratulations screen in between.
 */
#include "engine/scene/Scenes.h"
#include "frontend/leaderboards/ServiceBoards.h"
#include "frontend/results/SessionResultHandler.h"
#include "gamedata/definitions/SnowboardLevelDefinition.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/games/TQGameNetwork.h"
#include "ui/Services.h"

namespace TQ_SnowboardGame::UI {

// During the count-up the first press finishes and pays, and the next one leaves. While popups are
// still queued there is no count-up to finish, so the press is only refused.
bool SessionResultHandler::MayLeave() {
    if (!isSimulating)
        return true;
    PlaySoundById(UISound::LOCKED_SOUND);
    if (m_countUp)
        FinishCalculation();
    return false;
}

void SessionResultHandler::OnContinue() {
    if (!MayLeave())
        return;
    if (SnowboardConst::GAME_MODE == eSnowboardGameMode::Quickplay) {
        // This path does not pass through OnButtonExitMenu, so it plays the sound itself.
        PlaySoundById(UISound::CONTINUE_SOUND);
        PlayQuickplay();
    } else {
        OnButtonExitMenu(IsMatch() ? SnowboardConst::MULTI_PLAYER : SnowboardConst::LEVEL_SELECTION);
    }
}

void SessionResultHandler::OnCharacter() {
    if (MayLeave())
        OnButtonExitMenu(SnowboardConst::CHARA_MOD);
}

void SessionResultHandler::OnBoard() {
    if (!MayLeave())
        return;
    // Opens the same scene as OnCharacter, so the board state has to be set before switching.
    SnowboardMenuHelper::Instance()->characterRoomHandlerHelper.ForceBoardState();
    OnButtonExitMenu(SnowboardConst::CHARA_MOD);
}

void SessionResultHandler::OnExit() {
    if (MayLeave())
        OnButtonExitMenu(SnowboardConst::MAIN_MENU);
}

void SessionResultHandler::OnLB() {
    if (!MayLeave())
        return;
    LeaderBoardHandlerHelper& record = SnowboardMenuHelper::Instance()->leaderBoardHandlerHelper;
    record.KEY_LEADERBOARD_LOADER = Scenes::Current();
    record.LeaderboardHasContinueBtn = false;
    // If the board could not be shown, the flag lets playerAuthenticated try again after login.
    if (ServiceBoards::AreAvailable())
        showNativeDialogAfterLogin = !ShowLeaderboardWithID(m_session->Track().LeaderboardGCId());
    else
        OnButtonExitMenu(SnowboardConst::LEADER_BOARD);
}

void SessionResultHandler::playerAuthenticated() {
    // The flag is read and cleared only once authenticated, so an earlier call does not use it up.
    if (Services::GameNetwork()->IsAuthenticated() && std::exchange(showNativeDialogAfterLogin, false))
        ShowLeaderboardWithID(m_session->Track().LeaderboardGCId());
}

void SessionResultHandler::OnButtonExitMenu(std::string nextScene) {
    PlaySoundById(UISound::CONTINUE_SOUND);
    if (!IsMatch() && SnowboardPlayerProfile::Current()->CanShowCongratsScreen()) {
        // The congratulations screen comes first, and the wanted scene is kept for it as
        // NEXT_SCENE.
        SnowboardMenuHelper::Instance()->congratsHandlerHelper.NEXT_SCENE = std::move(nextScene);
        SwitchTo(SnowboardConst::CONGRATS);
    } else {
        SwitchTo(std::move(nextScene));
    }
}

} // namespace TQ_SnowboardGame::UI
