/*
 * Declares the adapter that the mediation controller creates for Pellux. Calls go out through the
 * overrides, while events come back through Listen and Relay, which Initialize sets up, so nothing
 * is reported before it has run.
 */
#pragma once

#include "platform/mediation/TQAdSystem.h"

namespace TQMediation {

/// The adapter for the publisher's library. It has no offers and no pending rewards.
class TQPelluxAds : public TQAdSystem {
public:
    static void Describe(TypeBuilder<TQPelluxAds>& type);

    void Initialize(const std::string& aName, const std::optional<MediatorData>& data) override;
    // Appears in log lines; it differs from the "Pellux" that Initialize receives as the
    // mediator's name.
    std::string Name() const override { return "TQPellux"; }
    /// The library tells this of banners only.
    bool IsActive(AdType aAdType) const override;
    void ShowDebugMenu() override;
    void SetAdMediators(const std::vector<std::string>& aMediators) override;

    bool HasBannerAdSupport() const override { return true; }
    bool IsBannerShown(const std::string& name) const override;
    void LoadBanners(const Groups& aGroups) override;
    // The flag has no effect here; only the name is used.
    void ShowBannerAd(bool skipLBBanner, const std::string& name) override;
    void ShowBannerAds(const OptionalGroups& aGroups) override;
    void CloseBannerAd(const std::string& name) override;
    void CloseBannerAds(const OptionalGroups& aGroups) override;
    void ShowMediumAd() override;
    void CloseMediumAd() override;

    void AreVideoAdsLoaded(const Groups& aGroups) override;
    bool HasVideoAdLoaded(const std::string& aName) const override;
    void RequestVideoAd(const OptionalGroups& aGroups) override;
    /// Always of the group "rewarded_video".
    void DisplayVideoAd(const OptionalGroups& aGroups) override;

    void AreInterstitialsLoaded(const Groups& aGroups) override;
    bool HasInterstitialLoaded() const override;
    void RequestFullScreenAd(const OptionalGroups& aGroups) override;
    /// Always of the group "interstitial".
    bool DisplayFullScreenAd(const OptionalGroups& aGroups) override;
    // Nothing is closed from this side; interstitialAdClosedEvent comes from the library's Hidden
    // event.
    void CloseFullScreenAd() override {}

private:
    void Listen(const char* sdkEvent, std::function<void()> handler);
    // Raises the event with this adapter as its argument, so subscribers can ask who reports.
    void Relay(const char* sdkEvent, AdEvent& event);
};

} // namespace TQMediation
