#pragma once

#include "platform/TQPluginBase.h"
#include "platform/mediation/AdTypes.h"

namespace TQMediation {

class TQAdSystem;

/// The one place through which the game asks for ads. It drives at most one adapter; without one, as on a TV box,
/// requests fail through their events and queries answer false.
class TQMediationController : public TQPlugin::TQPluginBase {
public:
    static inline Handle<TQMediationController> INSTANCE; ///< from OnBegin on
    static inline bool AdDebug = false;                   ///< lets Log write
    static inline bool IsMediationPaused = false;

    static void Describe(TypeBuilder<TQMediationController>& type);
    static bool IsVaild() { return INSTANCE != nullptr; }
    static void Log(std::string_view aMessage);

    void OnBegin() override;
    bool IsImplemented() const override { return IsVaild(); }

    /// Only Pellux has an adapter. A second one is refused.
    void AddMediator(eMediator mediator, const std::optional<MediatorData>& data = {});
    void StartMediation();
    void SetAdMediators(const std::vector<std::string>& mediators);
    void ShowDebugMenu();

    void LoadBannerAds();
    void ShowBannerAd();
    void CloseBannerAd();
    bool IsBannerAdShowing() const;
    bool HasBannerAd() const { return m_hasBannerAd; }
    /// Skips the next time that the banners would come back with the focus.
    void LockAutoUpdate() { ++m_autoUpdateLock; }

    void RequestInterstitialAd();
    bool IsFullScreenAdLoaded() const;
    bool ShowFullScreenAd();
    void CloseFullScreenAd();
    void ShowFullScreenMediumAd();
    bool IsInterstitialOrVideoShowing() const;

    // There is one kind of video, whatever the index.
    void RequestVideoAd(int aIndex = 0);
    bool IsVideoAdLoaded(int aIndex = 0) const;
    void ShowVideoAd(int aIndex = 0);
    bool HasRewardSupport() const;
    bool HasVideoRewardSupport() const { return HasRewardSupport(); }
    bool HasVideoAdSupport() const { return m_isVideoSupported; }
    /// The EXP that the screens promise for a video.
    int RewardAmount() const { return m_amount; }
    void SetRewardAmount(int amount) { m_amount = amount; }

    void RequestOffer();
    bool ShowOffer();
    void RequestPendingReward() { ConsumePendingReward(); }
    int ConsumePendingReward();

    // Straight to the adapter, without any test, log line or failure event.
    void DEBUG_ShowBannerAd(bool skipLB);
    void DEBUG_RequestInterstitialAd();
    void DEBUG_RequestVideoAd(int aIndex = 0);

    static void PrintStrArray(const std::vector<std::string>& array);
    void GameAnalyticsDesignEvent(const std::string& /*EventName*/, float /*value*/ = 0.0f) {}

    Event<> videoAdReadyEevent;
    Event<> videoAdRequestFailedEevent;
    Event<> videoAdRequestCancelledEvent; ///< whenever a video closes, also after it has paid
    Event<> fullscreenAdReadyEvent;
    Event<> fullscreenAdRequestFailedEvent;
    Event<> fullscreenAdClosedEvent;
    Event<> offerRequestFailedEevent;
    Event<> offerRequestFinishedEevent;
    Event<> bannerAdShownEvent;
    Event<int /*amount*/> rewardReceivedEvent;
    Event<> pendingRewardReceivedEvent;
    /// Each subscriber writes the size that its screen wants into the argument; the last one counts.
    Event<eSceneAdSize&> getBannerTypeForScene;

private:
    void OnAppFocus(bool focused) override;
    void ReloadBannerOnApplicationFocus();
    void CloseMediumAd();

    void SubscribeTo(TQAdSystem& adapter);
    void HandleBannerLoaded(TQAdSystem& adapter);
    void HandleBannerAdFailed(TQAdSystem& adapter);
    void HandleBannerAdClosed(TQAdSystem& adapter);
    void HandleOfferLoaded(TQAdSystem& adapter);
    void HandleRewardReceivedEvent(TQAdSystem& adapter, int amount);
    void HandlePendingRewardReceivedEvent();

    Handle<TQAdSystem> m_adSystem;
    int m_amount = 250;
    bool m_isRewardSupported = false;
    bool m_isVideoSupported = true;
    bool m_restoreBannerAd = false; ///< when the focus comes back
    bool m_hasBannerAd = false;
    bool m_forcedBannerAdClose = false;
    eSceneAdSize lastAdSize = eSceneAdSize::FullBanner;
    bool m_skipLBBanner = false;
    int m_autoUpdateLock = 0;
};

} // namespace TQMediation
