/*
 * Turns the adapter interface into calls to the publisher's static Ads functions, and the
 * library's system events into events of this object. Initialize registers the listeners, after
 * which Relay passes each library event on to its adapter event. Commands name ad units by group.
 * Results that come through a callback are only logged; the game learns the outcome from the
 * relayed events.
 */
#include "platform/mediation/TQPelluxAds.h"

#include "platform/PlatformSupport.h"
#include "platform/TQApplication.h"
#include "platform/settings/PluginDatabase.h"
#include "publisher/modules/Ads.h"
#include "publisher/modules/Debug.h"
#include "publisher/modules/Events.h"

namespace TQMediation {
namespace {

using Ads = PelluxSdk::Ads;
using SdkEvent = PelluxSdk::SystemEvents;
using TQPlugin::TQApplication;

// The controller passes "banner" and "rewarded_video" as plain text, so a change here must be made
// there as well.
constexpr const char* kBanner = "banner";
constexpr const char* kMediumBanner = "mrect";
constexpr const char* kInterstitial = "interstitial";
constexpr const char* kRewardedVideo = "rewarded_video";

PelluxSdk::OnResult LogResult(std::string_view prefix) {
    // The prefix is kept as a view and read when the result arrives, so pass a literal or other
    // text that lives that long.
    return [prefix](bool result) { Log::Info("{}{}", prefix, TQPlugin::BoolText(result)); };
}

} // namespace

void TQPelluxAds::Describe(TypeBuilder<TQPelluxAds>& type) {
    type.Name("TQMediation.TQPelluxAds").Base<TQAdSystem>();
}

void TQPelluxAds::Initialize(const std::string& aName, const std::optional<MediatorData>& data) {
    TQAdSystem::Initialize(aName, data);

    // Run Initialize once per adapter: it adds listeners without removing earlier ones, so a
    // second run would relay each event twice, the reward too.
    Listen(SdkEvent::ADS_AD_MEDIATOR_SDK_Initialized, [] { Log::Info("SDK INITIALIZED"); });
    Relay(SdkEvent::ADS_BANNER_Loaded, bannerAdLoadedEvent);
    Relay(SdkEvent::ADS_BANNER_LoadFailed, bannerAdFailedEvent);
    Relay(SdkEvent::ADS_BANNER_Hidden, bannerAdClosed);
    Relay(SdkEvent::ADS_BANNER_Shown, bannerAdShownEvent);
    Relay(SdkEvent::ADS_INTERSTITIAL_Loaded, interstitialAdLoadedEvent);
    Relay(SdkEvent::ADS_INTERSTITIAL_LoadFailed, interstitialAdFailedEvent);
    Relay(SdkEvent::ADS_INTERSTITIAL_Hidden, interstitialAdClosedEvent);
    Relay(SdkEvent::ADS_REWARDED_VIDEO_Loaded, videoLoadedEvent);
    Relay(SdkEvent::ADS_REWARDED_VIDEO_LoadFailed, videoFailedEvent);
    Relay(SdkEvent::ADS_REWARDED_VIDEO_Hidden, videoCancelledEvent);
    // The amount is the game's to decide, whatever the event says.
    Listen(SdkEvent::ADS_REWARDED_VIDEO_Rewarded,
           [this] { rewardReceivedEvent.Raise(*this, TQPlugin::PluginDatabase::Instance()->DefaultReward()); });
}

void TQPelluxAds::Listen(const char* sdkEvent, std::function<void()> handler) {
    // The callback can outlast the component. Testing the Handle first keeps the handler, which
    // uses the raw this, from running after the component is gone.
    const PelluxCallback callback([self = Handle(this), handler = std::move(handler)](const auto&, const auto&) {
        if (self)
            handler();
    });
    PelluxSdk::Events::AddListener(sdkEvent, callback);
}

void TQPelluxAds::Relay(const char* sdkEvent, AdEvent& event) {
    // Takes the event by reference, which holds only for a member of this adapter: it goes away
    // together with the object that Listen tests.
    Listen(sdkEvent, [this, &event] { event.Raise(*this); });
}

// Interstitial and Video give false, so the inherited IsShowingInterstitialOrVideo does too for
// this adapter.
bool TQPelluxAds::IsActive(AdType aAdType) const {
    if (aAdType == AdType::Banner)
        return IsBannerShown(kBanner);
    return aAdType == AdType::MediumBanner && IsBannerShown(kMediumBanner);
}

void TQPelluxAds::ShowDebugMenu() {
    PelluxSdk::Debug::Show();
}

void TQPelluxAds::SetAdMediators(const std::vector<std::string>& aMediators) {
    Ads::SetActiveAdMediators(aMediators);
}

bool TQPelluxAds::IsBannerShown(const std::string& name) const {
    return Ads::IsBannerShown(name);
}

void TQPelluxAds::LoadBanners(const Groups& aGroups) {
    Ads::LoadBanners(aGroups);
}

void TQPelluxAds::ShowBannerAd(bool /*skipLBBanner*/, const std::string& name) {
    Ads::ShowBanner(name);
}

void TQPelluxAds::ShowBannerAds(const OptionalGroups& aGroups) {
    // Only a missing list becomes {"banner"}; a list that is present but empty is passed on empty.
    Ads::ShowBanners(aGroups.value_or(Groups{kBanner}));
}

void TQPelluxAds::CloseBannerAd(const std::string& name) {
    Ads::HideBanner(name);
}

void TQPelluxAds::CloseBannerAds(const OptionalGroups& aGroups) {
    Ads::HideBanners(aGroups.value_or(Groups{kBanner}));
}

void TQPelluxAds::ShowMediumAd() {
    Ads::ShowBanner(kMediumBanner);
}

void TQPelluxAds::CloseMediumAd() {
    Ads::HideBanner(kMediumBanner);
}

void TQPelluxAds::AreVideoAdsLoaded(const Groups& aGroups) {
    Ads::AreRewardedVideosLoaded(aGroups, LogResult("OnRewardedVideosLoaded "));
}

bool TQPelluxAds::HasVideoAdLoaded(const std::string& aName) const {
    // In the editor this is true without asking the library, so the controller's loaded test
    // passes there while online.
    return TQApplication::isEditor() || Ads::IsRewardedVideoLoaded_Unsafe(aName);
}

void TQPelluxAds::RequestVideoAd(const OptionalGroups& aGroups) {
    Ads::LoadRewardedVideos(aGroups.value_or(Groups{kRewardedVideo}), LogResult("LoadRewardedVideo:"));
}

void TQPelluxAds::DisplayVideoAd(const OptionalGroups&) {
    Ads::ShowRewardedVideos({kRewardedVideo}, LogResult("OnShowRewardedVideo:"));
}

void TQPelluxAds::AreInterstitialsLoaded(const Groups& aGroups) {
    Ads::AreInterstitialsLoaded(aGroups, LogResult("OnInterstitialsLoaded: "));
}

bool TQPelluxAds::HasInterstitialLoaded() const {
    return Ads::IsInterstitialLoaded_Unsafe(kInterstitial);
}

void TQPelluxAds::RequestFullScreenAd(const OptionalGroups& aGroups) {
    Ads::LoadInterstitials(aGroups.value_or(Groups{kInterstitial}));
}

bool TQPelluxAds::DisplayFullScreenAd(const OptionalGroups&) {
    Ads::ShowInterstitials({kInterstitial}, LogResult("OnShowInterstitial:"));
    // Tells the platform apart, not the outcome: false in the editor, true elsewhere. Whether the
    // ad was shown reaches only the log callback above.
    return !TQApplication::isEditor();
}

} // namespace TQMediation
