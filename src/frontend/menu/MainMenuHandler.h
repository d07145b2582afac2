#pragma once

#include "framework/session/eSnowboardGameMode.h"
#include "ui/screens/UIController.h"

namespace TQ_SnowboardGame::UI {

/// The hub of the menus: chooses the game mode or the next screen, and greets the player with the run's popups.
class MainMenuHandler : public UIController {
public:
    static void Describe(TypeBuilder<MainMenuHandler>& type);

    void OnCreate() override;
    void OnBegin() override;
    void OnAppPause(bool paused) override;

    /// The menu stays locked until this is called, unless the profile has passed the gate before.
    void OnAgeVerificationComplete();

    void OnQuickPlay();
    void OnFreestyle() { ChooseMode(eSnowboardGameMode::Freestyle, "Freestyle"); }
    void OnHalfPipe() { ChooseMode(eSnowboardGameMode::Halfpipe, "Halfpipe"); }
    void OnBigAir() { ChooseMode(eSnowboardGameMode::BigAir, "BigAir"); }
    void OnMultiPlayer() { ChooseMode(eSnowboardGameMode::Multiplayer, "Multiplayer"); }
    void OnOptionMenu();
    void OnExtras();
    void OnAchievements();
    void OnLeaderBoard();
    void OnExitGame();

    void OnConfirmNameChange(const std::string& text) override;
    void OnQueueComplete() override;
    void UpdateProfileExpInfo(int exp) override;
    void OnGamePadOpen() override;

private:
    void OnEnableImpl() override;
    void OnDisableImpl() override;
    void SubscribeToAds();

    SceneObject* Part(std::string_view name) const { return prefabGO->FindDescendant(name); }
    void AnimateDecoration();
    void SetUpButtons();
    void AdaptForTV();
    void ShowUIMusicBar();
    void AnimComplete();

    static void NoteClick(const std::string& button);
    void ChooseMode(eSnowboardGameMode mode, const std::string& name);
    void OnExit();
    void playerAuthenticated();
    void OnAchievementQueueComplete(int exp);

    void CheckAmazonTVTips();
    void CreateProfile();
    void ReTryName();
    void CheckUpdatePopup();
    void CheckShowDailyRewardPopup();

    void AddCheats();
    static void RemoveCheats();

    float baseDelay = 0.35f; ///< seconds that the first button takes to slide in
    float delayDt = 0.1f;    ///< and each next one longer
    bool m_isOpen = false;   ///< the age gate and the opening are over
    bool showNativeDialogAfterLogin = false;
};

} // namespace TQ_SnowboardGame::UI
