#pragma once

#include "engine/core/Statics.h"
#include "frontend/results/CareerCountUp.h"
#include "frontend/results/ResultTexts.h"
#include "frontend/results/SessionLedger.h"
#include "ui/screens/RewardedVideo.h"
#include "ui/screens/UIController.h"

namespace TQ_SnowboardGame::UI {

/// The screen after a run. It announces what the run has earned, counts the career up, pays, and leads on. On a second
/// visit for the same run it only shows the figures.
class SessionResultHandler : public UIController {
public:
    static void Describe(TypeBuilder<SessionResultHandler>& type);

    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    void HandleUserReward(int reward) override { m_video.PayReward(reward); }
    void UpdateProfileExpInfo(int exp) override;

private:
    void OnEnableImpl() override;
    void OnDisableImpl() override;
    void AskForReview() const;

    // SessionResultHandlerDisplay.cpp
    void ConfigButtons();
    void ConfigNavigation();
    void AdaptForTV();
    void ShowRecord();
    void ShowStatistics();
    void ShowMatch();
    void ShowCareerTotal(std::int64_t points) const;
    void SetText(std::string_view name, std::string_view text) const;
    SceneObject* Part(std::string_view name) const;
    static bool IsMatch();
    const TQPlayerResults& RemotePlayerResults() const;

    // SessionResultHandlerAwards.cpp
    void StartPopupQueue();
    void CheckHasShownSessionInfo();
    void OnSessionInfoDone();
    void CheckDailyReward();
    void CheckNewHighScore();
    void CheckObjective();
    void CheckTrackUnlock();
    void CheckAchievement();
    void OnAchievementUnlocked(int aExpValue);
    void Congratulate(std::string_view text, std::int64_t points);
    void InitSimulation();
    void StartSimulation();
    void FinishCalculation();

    // SessionResultHandlerExits.cpp
    /// False for a press that only cuts the count-up short.
    bool MayLeave();
    void OnContinue();
    void OnCharacter();
    void OnBoard();
    void OnExit();
    void OnLB();
    void OnButtonExitMenu(std::string nextScene);
    void playerAuthenticated();

    // SessionResultHandlerSharing.cpp
    void SubscribeToSharing();
    void UnsubscribeFromSharing();
    static bool CanMail();
    static bool CanPost();
    ResultTexts::Story Story() const;
    void OnMail();
    void OnTwitter();
    void PostStory() const;
    void twitterPost();

    // SessionResultHandlerAds.cpp
    void SubscribeToAds();
    void UnsubscribeFromAds();
    void ShowAd();
    void OnShowVideoAd();
    void OnDontShowVideoAd();

    // SessionResultHandlerAutoSubmit.cpp
    void OnAutoSubmitYes();
    void OnAutoSubmitNo();
    void TakeInput();
    void OnKeyboardDone(const std::string& text);
    void OnKeyboardCancel();

    static inline int s_sessionsCompletedToday = 0;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(s_sessionsCompletedToday);

    std::optional<SessionLedger> m_session; ///< empty only before the start, and on the way out without results
    std::optional<CareerCountUp> m_countUp; ///< while it runs
    RewardedVideo m_video{*this};
    bool isSimulating = true; ///< until the EXP has been shown
    bool showNativeDialogAfterLogin = false;
    bool offerState = false; ///< the video has been offered
};

} // namespace TQ_SnowboardGame::UI
