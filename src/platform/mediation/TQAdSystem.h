#pragma once

#include "engine/scene/Component.h"
#include "platform/mediation/AdTypes.h"

namespace TQMediation {

/// Stands between the mediation controller and one ad network. Operations return at once; outcomes are events.
class TQAdSystem : public Component {
public:
    /// Names of groups of ad units. Where the list may be left out, the adapter has a group of its own for it.
    using Groups = std::vector<std::string>;
    using OptionalGroups = std::optional<Groups>;
    using AdEvent = Event<TQAdSystem&>;

    static void Describe(TypeBuilder<TQAdSystem>& type);

    virtual void Initialize(const std::string& aName, const std::optional<MediatorData>& data);
    /// The adapter's, not its object's.
    virtual std::string Name() const = 0;
    virtual bool IsActive(AdType aAdType) const = 0;
    virtual bool IsShowingInterstitialOrVideo() const {
        return IsActive(AdType::Interstitial) || IsActive(AdType::Video);
    }
    virtual void ShowDebugMenu() = 0;
    virtual void SetAdMediators(const std::vector<std::string>& aMediators) = 0;

    virtual bool HasBannerAdSupport() const = 0;
    virtual bool IsBannerShown(const std::string& name) const = 0;
    virtual void LoadBanners(const Groups& aGroups) = 0;
    virtual void ShowBannerAd(bool skipLBBanner, const std::string& name) = 0;
    virtual void ShowBannerAds(const OptionalGroups& aGroups) = 0;
    virtual void CloseBannerAd(const std::string& name) = 0;
    virtual void CloseBannerAds(const OptionalGroups& aGroups) = 0;
    virtual void ShowMediumAd() = 0;
    virtual void CloseMediumAd() = 0;

    virtual void AreVideoAdsLoaded(const Groups& aGroups) = 0;
    virtual bool HasVideoAdLoaded(const std::string& aName) const = 0;
    virtual void RequestVideoAd(const OptionalGroups& aGroups) = 0;
    virtual void DisplayVideoAd(const OptionalGroups& aGroups) = 0;

    virtual bool HasInterstitialSupport() const { return false; }
    virtual void AreInterstitialsLoaded(const Groups& aGroups) = 0;
    virtual bool HasInterstitialLoaded() const = 0;
    virtual void RequestFullScreenAd(const OptionalGroups& aGroups) = 0;
    virtual bool DisplayFullScreenAd(const OptionalGroups& aGroups) = 0;
    virtual void CloseFullScreenAd() = 0;

    virtual bool RequestOffer() { return false; }
    virtual bool HasOfferLoaded() const { return false; }
    virtual void PresentOffer() {}
    virtual int RequestPendingRewards() { return 0; }

    AdEvent bannerAdLoadedEvent;
    AdEvent mediumAdLoadedEvent;
    AdEvent interstitialAdLoadedEvent;
    AdEvent videoLoadedEvent;
    AdEvent offerRequestAdLoadedEvent;
    AdEvent offerRequestFinishedEvent;
    AdEvent bannerAdFailedEvent;
    AdEvent mediumAdFailedEvent;
    AdEvent interstitialAdFailedEvent;
    AdEvent interstitialAdClosedEvent;
    AdEvent videoFailedEvent;
    AdEvent videoCancelledEvent; ///< whenever a video closes, also after it has paid
    AdEvent offerRequestAdFailedEvent;
    AdEvent adSystemBlockedEvent;
    AdEvent bannerAdShownEvent;
    AdEvent bannerAdClosed;
    Event<TQAdSystem&, int /*amount*/> rewardReceivedEvent;
    AdEvent pendingRewardReceivedEvent;

protected:
    std::string m_name; ///< of the mediator
    std::optional<PlacementIds> m_adPlacementIds;
};

} // namespace TQMediation
