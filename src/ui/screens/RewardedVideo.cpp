/*
 * Offers EXP for watching a video or using the offer wall, and follows the ad service's events
 * until the menu is back. The popups answer to methods of m_screen by name. Watch notes the
 * player's wish in m_wantedToWatch, locks input and shows or requests a video; the event handlers
 * then release the lock and restore music and banner. PayReward books the EXP.
 */
#include "ui/screens/RewardedVideo.h"

#include "engine/core/Localization.h"
#include "engine/gui/Gui.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/TQApplication.h"
#include "platform/analytics/SnowboardAnalyticsHelper.h"
#include "platform/mediation/TQMediationController.h"
#include "ui/Services.h"
#include "ui/Utils.h"
#include "ui/popup/PopUpController.h"
#include "ui/sound/UISoundController.h"
#include "ui/text/EN_LANG.h"
#include "ui/text/Texts.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr float kSpinnerSeconds = 10.0f;

void StopMusic() {
    if (UISoundController* sound = UISoundController::GetInstance())
        sound->StopUIMusic();
}

void Tell(std::string_view bodyKey, std::string_view titleKey) {
    PopUpController::Require().ShowSmallInfoPopup(Localization::Text(bodyKey), Localization::Text(titleKey));
}

} // namespace

void RewardedVideo::Subscribe() {
    TQMediation::TQMediationController* ads = Services::Mediation();
    if (!ads)
        return;
    ads->videoAdReadyEevent.Subscribe(this, &RewardedVideo::HandleVideoAdReady);
    ads->videoAdRequestFailedEevent.Subscribe(this, &RewardedVideo::HandleVideoAdFailed);
    ads->videoAdRequestCancelledEvent.Subscribe(this, &RewardedVideo::HandleVideoAdClosed);
    ads->offerRequestFailedEevent.Subscribe(this, &RewardedVideo::HandleOfferWallFailed);
    ads->offerRequestFinishedEevent.Subscribe(this, &RewardedVideo::HandleOfferWallFinished);
}

void RewardedVideo::Unsubscribe() {
    Services::UnsubscribeFromAds(this);
}

void RewardedVideo::AskForChoice() {
    PlayUISound(UISound::CLICK_SOUND);
    m_screen.CheckLocationPermission();
    // Requested before the popup opens, so that loading can go on while the player chooses. The
    // popup appears even without an ad service.
    if (Services::Mediation())
        Services::Mediation()->RequestOffer();
    PopUpController::Require().ShowRewardPopup(&m_screen, "OnWatchVideo", "OnShowOfferWall");
}

// Does nothing, and tells the caller nothing, without an ad service, when offline or on a TV.
void RewardedVideo::OfferInsteadOfPurchase() {
    const TQMediation::TQMediationController* ads = Services::Mediation();
    if (!ads || !TQPlugin::TQApplication::IsOnline() || UIController::isTV())
        return;
    PopUpController::Require().ShowLargeYesNoPopup(TextWith("reward_popup_sessionresults_desc", ads->RewardAmount()),
                                                   Localization::Text("reward_popup_sessionresults_title"), &m_screen,
                                                   "OnWatchVideo");
}

void RewardedVideo::Watch(float lockSeconds) {
    Utils::LogEventWithParameter("GetExpClicked", "GetExpBy", "WatchVideo");
    TQMediation::TQMediationController* ads = Services::Mediation();
    if (!ads)
        return;
    // m_lockTimeout holds a single timer. If an earlier one were overwritten, it would still fire
    // and end the new lock too soon, and one Lock would be left without its Unlock.
    ClearVideoInputLock();
    m_wantedToWatch = true;
    Gui::SpriteInput().Lock();
    // Returns input if no event arrives in time. The wish stays, so a video that becomes ready
    // later is still shown.
    m_lockTimeout = m_screen.CallAfter(lockSeconds, [this] { ClearVideoInputLock(); });
    Services::ShowSpinner(kSpinnerSeconds);
    // A loaded video is shown directly through the handler, which needs m_wantedToWatch to be set
    // by now.
    if (ads->IsVideoAdLoaded())
        HandleVideoAdReady();
    else
        ads->RequestInterstitialAd();
}

// A set m_lockTimeout means that the lock is held here, so each Lock gets one Unlock and a
// repeated call does nothing.
void RewardedVideo::ClearVideoInputLock() {
    if (!m_lockTimeout)
        return;
    Component::Stop(*std::exchange(m_lockTimeout, std::nullopt));
    Gui::SpriteInput().Unlock();
}

void RewardedVideo::HandleVideoAdReady() {
    // One wish is good for one video: the next one becomes ready by itself, unasked for.
    if (!Services::Mediation() || !m_wantedToWatch)
        return;
    ClearVideoInputLock();
    StopMusic();
    Services::HideSpinner();
    Services::Mediation()->ShowVideoAd();
    // Cleared after the call, so that a failure reported from within ShowVideoAd still reaches the
    // player.
    m_wantedToWatch = false;
}

void RewardedVideo::HandleVideoAdFailed() {
    // A failure that nobody is waiting for, such as one after the video was shown, passes without
    // a popup.
    if (!std::exchange(m_wantedToWatch, false))
        return;
    HandleVideoAdClosed();
    Services::HideSpinner();
    Tell("reward_video_player_novideo", "reward_popup_sessionresults_title");
}

void RewardedVideo::HandleVideoAdClosed() {
    ClearVideoInputLock();
    ReturnToMenu();
}

void RewardedVideo::PayReward(int reward) {
    Log::Info("Received reward of {}", reward);
    SnowboardAnalyticsHelper::LogResourceEvent(reward, SnowboardAnalyticsHelper::eResourceEventItemType::Reward,
                                               "VideoAd");
    // The profile is credited before the screen hears of the gain, so whatever it reads there
    // already includes the reward.
    SnowboardPlayerProfile::Current()->AddEXP(reward);
    m_screen.UpdateProfileExpInfo(reward);
    ReturnToMenu();
}

void RewardedVideo::ShowOfferWall() {
    Utils::LogEventWithParameter("GetExpClicked", "GetExpBy", "OfferWall");
    StopMusic();
    if (Services::Mediation())
        Services::Mediation()->ShowOffer();
}

void RewardedVideo::HandleOfferWallFailed() {
    Tell(EN_LANG::IN_APP_ERROR, EN_LANG::FAILED_TEXT);
}

void RewardedVideo::ReturnToMenu() {
    if (UISoundController* sound = UISoundController::GetInstance())
        sound->PlayUIMusic();
    m_screen.ShowBannerAd();
}

} // namespace TQ_SnowboardGame::UI
