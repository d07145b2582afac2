#pragma once

#include "engine/gui/GuiPointer.h"
#include "ui/screens/RewardedVideo.h"
#include "ui/screens/UIController.h"

namespace TQ_SnowboardGame {
class SnowboardLevelDefinition;
}

namespace TQ_SnowboardGame::UI {

/// Shows the tracks of the current mode one at a time, sells the locked ones for EXP, and starts a game.
/// The track that is shown is the profile's current one.
class TrackSelectionHandler : public UIController {
public:
    static void Describe(TypeBuilder<TrackSelectionHandler>& type);

    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;

    void OnQueueComplete() override;
    void FindNextNav() override;
    void HandleUserReward(int reward) override { m_video.PayReward(reward); }
    void UpdateProfileExpInfo(int exp) override;

private:
    enum class eNativeDialogAfterLogin { none, leaderboard, achievements };

    void OnEnableImpl() override;
    void OnDisableImpl() override;

    static const SnowboardLevelDefinition& Track();
    /// By its path in the template. Throws ContentError when it is missing.
    SceneObject& Part(std::string_view path) const;
    SceneObject* Button(std::string_view name) const { return Part("BUTTONS").Find(name); }
    void SetText(std::string_view path, std::string_view text) const;

    // Setting up
    static void ChooseFirstTrackToShow();
    void ConfigButtons();
    void ConfigNavigation();
    void AdaptForTV();
    void ShowTrackInfo();

    // Browsing
    void ShowLevel();
    void PrevLevel() { StepLevel(-1); }
    void NextLevel() { StepLevel(1); }
    void StepLevel(int by);
    void OnInputChange(const GuiPointer& pointer);
    void OnViewList();
    void OnAchievementClose();
    void OnHowUnlock();
    void OnControllerBack();

    // EXP
    void OnPurchase();
    void OnPurchaseConfirm();
    /// Brings the EXP total up to date.
    void ConfigProfile();
    void OnNotEnoughExp() { m_video.OfferInsteadOfPurchase(); }
    void OnMoreExp() { m_video.AskForChoice(); }
    void OnWatchVideo() { m_video.Watch(); }
    void OnShowOfferWall() { m_video.ShowOfferWall(); }
    void CheckAchievementUnlock();
    void AchievementUnlocked(int exp);

    // Leaving
    void CheckTrackSelectionTip();
    void OnTutorialYes();
    void OnTutorialNo();
    /// Also tells the player so.
    bool IsLocked();
    void OnContinue();
    void OnBack();
    void OnHighScore();
    void OnGameCenter();
    void playerAuthenticated();

    bool isLocked = false;
    bool isViewingAchievement = false; ///< the objectives panel is open
    eNativeDialogAfterLogin nativeDialogAfterLogin = eNativeDialogAfterLogin::none;
    RewardedVideo m_video{*this};
};

} // namespace TQ_SnowboardGame::UI
