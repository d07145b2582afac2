/*
 * Runs the results screen, from closing the network session to settling the EXP when the game is
 * paused or quit. The start makes a SessionLedger, which the displays, the review request and the
 * quit path share, and begins the popup queue once the screen is filled. Events are subscribed
 * while the screen is enabled. Without a ledger it goes straight to the main menu.
 */
#include "frontend/results/SessionResultHandler.h"

#include "framework/network/TQMultiplayerInterface.h"
#include "framework/session/TQWorldInfo.h"
#include "frontend/ScreenSupport.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/TQPlugins.h"
#include "platform/games/TQGameNetwork.h"
#include "platform/services/ReviewRequest.h"
#include "platform/services/TQRecorder.h"
#include "platform/time/TQDailyReward.h"
#include "scoring/goals/SnowboardAchievementController.h"
#include "scoring/session/SnowboardPlayerResults.h"
#include "ui/Services.h"
#include "ui/Utils.h"

namespace TQ_SnowboardGame::UI {

namespace {

void EndSession(TQWorldInfo& world) {
    // Shut down while the world still holds the interface, since the next step clears it.
    if (world.HasNetworkInterface())
        world.MultiplayerInterface()->ShutDown();
    world.ClearNetworkInterface();
    world.SetPendingGame(std::nullopt);
    world.RemoveRemotePlayers();
}

} // namespace

void SessionResultHandler::Describe(TypeBuilder<SessionResultHandler>& type) {
    type.Name("TQ_SnowboardGame.UI.SessionResultHandler").Base<UIController>();
    // Methods are reached through these strings, such as the "OnExit" that OnEnableImpl passes to
    // BindStandardInput, so a string must be changed together with its uses.
    type.Method("OnContinue", &SessionResultHandler::OnContinue);
    type.Method("OnCharacter", &SessionResultHandler::OnCharacter);
    type.Method("OnBoard", &SessionResultHandler::OnBoard);
    type.Method("OnExit", &SessionResultHandler::OnExit);
    type.Method("OnLB", &SessionResultHandler::OnLB);
    type.Method("OnMail", &SessionResultHandler::OnMail);
    type.Method("OnTwitter", &SessionResultHandler::OnTwitter);
    type.Method("CheckHasShownSessionInfo", &SessionResultHandler::CheckHasShownSessionInfo);
    type.Method("CheckDailyReward", &SessionResultHandler::CheckDailyReward);
    type.Method("OnShowVideoAd", &SessionResultHandler::OnShowVideoAd);
    type.Method("OnDontShowVideoAd", &SessionResultHandler::OnDontShowVideoAd);
    type.Method("OnAutoSubmitYes", &SessionResultHandler::OnAutoSubmitYes);
    type.Method("OnAutoSubmitNo", &SessionResultHandler::OnAutoSubmitNo);
    // The names differ here: closing the invalid-name popup runs TakeInput.
    type.Method("OnInvalidNameClose", &SessionResultHandler::TakeInput);
    type.Method("OnKeyboardDone", &SessionResultHandler::OnKeyboardDone);
    type.Method("OnKeyboardCancel", &SessionResultHandler::OnKeyboardCancel);
}

void SessionResultHandler::OnCreate() {
    SnowboardConst::GAME_STATE = GameState::UI;
    prefabName = "SESSION_RESULT_";
}

void SessionResultHandler::OnBegin() {
    UIController::OnBegin();
    EndSession(*TQWorldInfo::Instance());
    m_session = SessionLedger::OfLastSession();
    // The steps below read the ledger, so none of them may run without one. OnAppQuit tests for it
    // too, because the game can be closed before the scene has changed.
    if (!m_session) {
        Log::Error("There is no session to show the results of");
        SwitchTo(SnowboardConst::MAIN_MENU);
        return;
    }

    ConfigButtons();
    ConfigNavigation();
    ShowRecord();
    ShowStatistics();
    ShowMatch();
    PlayMenuMusic();
    if (Services::HasOverscan())
        AdaptForTV();
    ShowBannerOverTitle();
    AskForReview();
    TQPlugin::TQUtils::TryLogAnalytics("level_end", "objectives_completed",
                                       std::to_string(m_session->Rider().unlockedObjectives.size()));
    StartPopupQueue();
}

void SessionResultHandler::AskForReview() const {
    constexpr int kSessionsInAll = 5;
    constexpr int kSessionsOnSecondDay = 2;
    constexpr int kObjectivesAtOnce = 3;

    const TQPlugin::TQDailyReward* calendar = Plugins() ? Plugins()->DailyReward() : nullptr;
    bool isGoodMoment = false;
    // The first case that applies decides alone. The fifth session in all asks at once. While the
    // calendar stands at one consecutive day, only the second session counted here asks, so a ride
    // with four objectives does not ask by itself. Otherwise three objectives met in this ride are
    // enough.
    if (SnowboardPlayerProfile::Current()->GetTotalSessions() == kSessionsInAll)
        isGoodMoment = true;
    else if (calendar && calendar->GetConsecutiveConsumeDays() == 1)
        isGoodMoment = ++s_sessionsCompletedToday == kSessionsOnSecondDay;
    else
        isGoodMoment = std::ssize(m_session->Rider().unlockedObjectives) >= kObjectivesAtOnce;
    if (isGoodMoment)
        ReviewRequest::RequestReviewImmediate();
}

void SessionResultHandler::OnEnableImpl() {
    BindStandardInput("OnExit");
    // Each event subscribed from here on is released in OnDisableImpl. One that is added here
    // needs its counterpart there, or it would still call a disabled screen.
    SnowboardAchievementController::OnAchievementQueueComplete.Subscribe(this,
                                                                         &SessionResultHandler::OnAchievementUnlocked);
    TQPlugin::TQGameNetwork::OnLoggedInEvent.Subscribe(this, &SessionResultHandler::playerAuthenticated);
    TQPlugin::TQRecorder::OnRecorderHideEvent.Subscribe(this, [] { PlayMenuMusic(); });
    SubscribeToSharing();
    SubscribeToAds();
}

void SessionResultHandler::OnDisableImpl() {
    SnowboardAchievementController::OnAchievementQueueComplete.Unsubscribe(this);
    TQPlugin::TQGameNetwork::OnLoggedInEvent.Unsubscribe(this);
    TQPlugin::TQRecorder::OnRecorderHideEvent.Unsubscribe(this);
    UnsubscribeFromSharing();
    UnsubscribeFromAds();
}

void SessionResultHandler::OnAppPause(bool paused) {
    // A paused game may be ended without further notice.
    if (paused)
        OnAppQuit();
}

void SessionResultHandler::OnAppQuit() {
    if (m_session)
        m_session->Settle();
    UIController::OnAppQuit();
}

void SessionResultHandler::UpdateProfileExpInfo(int exp) {
    UIController::UpdateProfileExpInfo(exp);
    ShowExpPopup(exp);
}

} // namespace TQ_SnowboardGame::UI
