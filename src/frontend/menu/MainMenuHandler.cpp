/*
 * Drives the main menu from its locked opening to the choice of a mode or another screen. OnBegin
 * lays out the menu and locks input; a delayed AnimComplete unlocks it, provided the age gate has
 * been passed. Button handlers record the click and then switch screens or open a dialog. Event
 * subscriptions, ads and cheats live from OnEnableImpl to OnDisableImpl, with this object as the
 * subscriber key.
 */
#include "frontend/menu/MainMenuHandler.h"

#include "engine/core/Localization.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "framework/network/TQMultiplayerInterface.h"
#include "frontend/ScreenSupport.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardPluginHandler.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/TQApplication.h"
#include "platform/games/TQGameNetwork.h"
#include "platform/mediation/TQMediationController.h"
#include "scoring/goals/SnowboardAchievementController.h"
#include "ui/Services.h"
#include "ui/Utils.h"
#include "ui/popup/PopUpController.h"
#include "ui/screens/ProfileStrip.h"
#include "ui/text/EN_LANG.h"

namespace TQ_SnowboardGame::UI {

using TQMediation::eSceneAdSize;
using TQMediation::TQMediationController;

namespace {
constexpr float kOpeningSeconds = 1.0f;
// The epsilon lets a 4:3 screen count as narrow despite float rounding: 1024 by 768 gives about
// 1.3333 and the small banner, 1920 by 1080 about 1.78 and the full one.
constexpr float kNarrowAspect = 4.0f / 3.0f + std::numeric_limits<float>::epsilon();
} // namespace

// These strings are how CallAfter, popups and buttons reach the methods, private ones included. A
// renamed entry must be changed in every such call too, for example "AnimComplete" in
// OnAgeVerificationComplete, since the compiler does not check them.
void MainMenuHandler::Describe(TypeBuilder<MainMenuHandler>& type) {
    type.Name("TQ_SnowboardGame.UI.MainMenuHandler").Base<UIController>();
    type.Method("OnQuickPlay", &MainMenuHandler::OnQuickPlay);
    type.Method("OnFreestyle", &MainMenuHandler::OnFreestyle);
    type.Method("OnHalfPipe", &MainMenuHandler::OnHalfPipe);
    type.Method("OnBigAir", &MainMenuHandler::OnBigAir);
    type.Method("OnMultiPlayer", &MainMenuHandler::OnMultiPlayer);
    type.Method("OnOptionMenu", &MainMenuHandler::OnOptionMenu);
    type.Method("OnExtras", &MainMenuHandler::OnExtras);
    type.Method("OnAchievements", &MainMenuHandler::OnAchievements);
    type.Method("OnLeaderBoard", &MainMenuHandler::OnLeaderBoard);
    type.Method("OnExitGame", &MainMenuHandler::OnExitGame);
    type.Method("OnExit", &MainMenuHandler::OnExit);
    type.Method("ReTryName", &MainMenuHandler::ReTryName);
    type.Method("AnimComplete", &MainMenuHandler::AnimComplete);
    type.Method("ShowUIMusicBar", &MainMenuHandler::ShowUIMusicBar);
}

void MainMenuHandler::OnCreate() {
    SnowboardConst::GAME_STATE = GameState::UI;
    prefabName = "MAIN_MENU_";
    SnowboardPluginHandler::GetInstance();
}

void MainMenuHandler::OnBegin() {
    UIController::OnBegin();
    if (AreAdsAvailable())
        Services::Mediation()->LoadBannerAds();
    ShowBannerAd();

    // Overscan comes before the animations, so the parts are measured and moved at their resting
    // places and the slides start from the corrected layout.
    if (Services::HasOverscan())
        AdaptForTV();
    AnimateDecoration();
    SetUpButtons();

    // Stays locked until AnimComplete clears it. If the profile has no valid age, nothing here
    // schedules that, and the menu waits for OnAgeVerificationComplete to be called from outside.
    Gui::SpriteInput().Lock();
    const SnowboardPlayerProfile& profile = *SnowboardPlayerProfile::Current();
    if (profile.isValidAge)
        OnAgeVerificationComplete();

    // Hidden first, so the bar shows up only after the delay, and not at all when music is off.
    Part("UI_MUSIC")->SetActive(false);
    if (profile.musicLevel != AudioLevel::OFF)
        CallAfter(SnowboardConst::MAIN_MENU_MUSIC_DELAY, "ShowUIMusicBar");
    PlayMenuMusic();
}

void MainMenuHandler::OnAgeVerificationComplete() {
    CallAfter(kOpeningSeconds, "AnimComplete");
}

// Each subscription made here needs its counterpart in OnDisableImpl; otherwise an event could
// call into a menu that is gone.
void MainMenuHandler::OnEnableImpl() {
    BindStandardInput("OnExitGame");
    // Once a match is ready to load, further clicks could start a second way out of the menu, so
    // input is locked.
    TQMultiplayerInterface::mmReadyToLoadEvent.Subscribe(
        this, [](const std::string&, eNetworkMode) { Gui::SpriteInput().Lock(); });
    SnowboardAchievementController::OnAchievementQueueComplete.Subscribe(this,
                                                                         &MainMenuHandler::OnAchievementQueueComplete);
    TQPlugin::TQGameNetwork::OnLoggedInEvent.Subscribe(this, &MainMenuHandler::playerAuthenticated);
    SubscribeToAds();
    AddCheats();
}

void MainMenuHandler::SubscribeToAds() {
    TQMediationController* ads = Services::Mediation();
    if (!ads)
        return;
    // The banner is closed before the full-screen ad opens. The closed and failed events below
    // both bring the banner back.
    ads->fullscreenAdReadyEvent.Subscribe(this, [ads] {
        ads->CloseBannerAd();
        ads->ShowFullScreenAd();
    });
    ads->fullscreenAdClosedEvent.Subscribe(this, &MainMenuHandler::ShowBannerAd);
    ads->fullscreenAdRequestFailedEvent.Subscribe(this, &MainMenuHandler::ShowBannerAd);
    // The handler answers through the reference parameter, which the raiser reads afterwards.
    ads->getBannerTypeForScene.Subscribe(this, [](eSceneAdSize& size) {
        size = Screen::Aspect() <= kNarrowAspect ? eSceneAdSize::SmallBanner : eSceneAdSize::FullBanner;
    });
}

void MainMenuHandler::OnDisableImpl() {
    TQMultiplayerInterface::mmReadyToLoadEvent.Unsubscribe(this);
    SnowboardAchievementController::OnAchievementQueueComplete.Unsubscribe(this);
    TQPlugin::TQGameNetwork::OnLoggedInEvent.Unsubscribe(this);
    Services::UnsubscribeFromAds(this);
    RemoveCheats();
}

void MainMenuHandler::OnAppPause(bool paused) {
    UIController::OnAppPause(paused);
    if (paused)
        return;
    // The lock is also what keeps a pad from the buttons behind the age gate.
    if (m_isOpen)
        Gui::SpriteInput().ClearLock();
    Services::CheckForNewVersion();
}

// A pad opened during the age gate or the opening is ignored, so it cannot put a highlight on a
// locked menu.
void MainMenuHandler::OnGamePadOpen() {
    if (m_isOpen)
        UIController::OnGamePadOpen();
}

void MainMenuHandler::NoteClick(const std::string& button) {
    Utils::LogEventWithParameter("MainMenu_ButtonClicked", "MainMenuButtonsClicked", button);
    PlaySoundById(UISound::CONTINUE_SOUND);
}

void MainMenuHandler::OnQuickPlay() {
    Utils::LogEvent("play_now");
    PlaySoundById(UISound::CONTINUE_SOUND);
    PlayQuickplay();
}

// The mode is stored before the switch, because the screens that follow read it from the global
// GAME_MODE.
void MainMenuHandler::ChooseMode(eSnowboardGameMode mode, const std::string& name) {
    NoteClick(name);
    SnowboardConst::GAME_MODE = mode;
    SwitchTo(SnowboardConst::CHARA_MOD);
}

void MainMenuHandler::OnOptionMenu() {
    NoteClick("Options");
    SwitchTo(SnowboardConst::OPTION_MENU);
}

void MainMenuHandler::OnExtras() {
    NoteClick("Extras");
    SwitchTo(SnowboardConst::EXTRAS_MENU);
}

void MainMenuHandler::OnAchievements() {
    NoteClick("Achievements");
    SwitchTo(SnowboardConst::ACHIEVEMENT);
}

void MainMenuHandler::OnLeaderBoard() {
    NoteClick("Leaderboard");
    // The game's own leaderboard has priority. If neither it nor the career leaderboard opens, the
    // flag remembers the request, and playerAuthenticated fulfils it after login.
    if (!TryOpenOwnLeaderboard(*this))
        showNativeDialogAfterLogin = !ShowCareerLeaderboard();
}

void MainMenuHandler::playerAuthenticated() {
    // The order of the test matters: while the player is not authenticated, the exchange is not
    // evaluated and the request stays pending. After a successful login it is cleared, so a later
    // login does not open the leaderboard again.
    if (Services::GameNetwork()->IsAuthenticated() && std::exchange(showNativeDialogAfterLogin, false))
        ShowCareerLeaderboard();
}

void MainMenuHandler::OnExitGame() {
    // Keeps a repeated exit input from stacking a second question on an open popup.
    if (PopUpController::IsShowing())
        return;
    PlaySoundById(UISound::CONTINUE_SOUND);
    PopUpController::Require().ShowLargeYesNoPopup(Localization::Text(EN_LANG::QUIT_APP),
                                                   Localization::Text(EN_LANG::WARNING_TEXT), this, "OnExit");
}

void MainMenuHandler::OnExit() {
    TQPlugin::TQApplication::Quit();
}

void MainMenuHandler::UpdateProfileExpInfo(int exp) {
    UIController::UpdateProfileExpInfo(exp);
    ShowExpPopup(exp);
}

// The same amount goes to the profile first and then to the strip, so the stored value is already
// up to date when the strip reacts.
void MainMenuHandler::OnAchievementQueueComplete(int exp) {
    SnowboardPlayerProfile::Current()->AddEXP(exp);
    Strip()->UpdateCashGain(exp);
}

} // namespace TQ_SnowboardGame::UI
