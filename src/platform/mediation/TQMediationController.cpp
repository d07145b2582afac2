/*
 * Passes the game's ad requests to a single adapter and decides when a banner comes back after
 * another ad. AddMediator must run first: it creates the adapter and subscribes to its events, and
 * until then m_adSystem is null, which is tested before use. Showing an interstitial, video or
 * offer sets m_restoreBannerAd, and the next return of the focus uses it up.
 */
#include "platform/mediation/TQMediationController.h"

#include "platform/TQApplication.h"
#include "platform/mediation/TQPelluxAds.h"
#include "platform/settings/PluginDatabase.h"

namespace TQMediation {

using TQPlugin::PluginDatabase;
using TQPlugin::TQApplication;

void TQMediationController::Describe(TypeBuilder<TQMediationController>& type) {
    type.Name("TQMediation.TQMediationController").Base<TQPluginBase>();
}

void TQMediationController::Log(std::string_view aMessage) {
    if (AdDebug)
        ::Log::Info("[TQMediationController::[{}]]", aMessage);
}

// Each element is followed by a comma, the last one too: {"a", "b"} gives "a,b," and an empty list
// gives an empty message.
void TQMediationController::PrintStrArray(const std::vector<std::string>& array) {
    std::string line;
    for (const std::string& element : array)
        line += element + ',';
    Log(line);
}

void TQMediationController::OnBegin() {
    INSTANCE = this;
    m_amount = PluginDatabase::Instance()->DefaultReward();
    m_isRewardSupported = PluginDatabase::Instance()->IsRewardSupported();
}

void TQMediationController::AddMediator(eMediator mediator, const std::optional<MediatorData>& data) {
    // A second set of handlers would pay every video twice.
    if (m_adSystem) {
        ::Log::Error("ONLY 1 MEDIATOR SUPPORTED");
        return;
    }
    if (mediator != eMediator::Pellux) {
        ::Log::Error("{} <color=red>Fatal error:</color> Mediation network not defined yet!", EnumToString(mediator));
        return;
    }

    m_adSystem = &GetObject().AddComponent<TQPelluxAds>();
    ::Log::Info("Pellux added as Ad System: {}", m_adSystem->GetType().Name());
    m_adSystem->Initialize(EnumToString(mediator), data);
    SubscribeTo(*m_adSystem);
}

void TQMediationController::StartMediation() {
    if (m_adSystem)
        ::Log::Info("<color=green>Mediation system started! With [{}] ad system.</color>", m_adSystem->Name());
}

void TQMediationController::SetAdMediators(const std::vector<std::string>& mediators) {
    if (m_adSystem)
        m_adSystem->SetAdMediators(mediators);
}

void TQMediationController::ShowDebugMenu() {
    if (m_adSystem)
        m_adSystem->ShowDebugMenu();
}

void TQMediationController::LoadBannerAds() {
    if (m_adSystem)
        m_adSystem->LoadBanners({"banner"});
}

void TQMediationController::ShowBannerAd() {
    ::Log::Info("TQMediationController: ShowBannerAd");
    if (!TQApplication::IsOnline())
        return;

    // Goes back to the full banner before asking, since subscribers overwrite the value in place;
    // with no answer, the size of an earlier screen would otherwise stay. A subscriber that writes
    // SmallBanner makes m_skipLBBanner true below.
    lastAdSize = eSceneAdSize::FullBanner;
    getBannerTypeForScene.Raise(lastAdSize);
    m_forcedBannerAdClose = false;
    if (IsInterstitialOrVideoShowing()) {
        ::Log::Info("Video or interstitial is showing, will not display banner ad");
    } else if (!m_adSystem) {
        ::Log::Info("There is no mediator to request banner ad!");
    } else {
        m_skipLBBanner = lastAdSize != eSceneAdSize::FullBanner;
        m_adSystem->ShowBannerAds(std::nullopt);
    }
}

void TQMediationController::CloseBannerAd() {
    // A deliberate close also cancels a restore that is still waiting, so the next focus does not
    // act on it.
    m_restoreBannerAd = false;
    m_forcedBannerAdClose = true;
    if (m_adSystem)
        m_adSystem->CloseBannerAds(std::nullopt);
}

bool TQMediationController::IsBannerAdShowing() const {
    return m_adSystem && m_adSystem->IsActive(AdType::Banner);
}

void TQMediationController::OnAppFocus(bool focused) {
    if (focused)
        ReloadBannerOnApplicationFocus();
}

void TQMediationController::ReloadBannerOnApplicationFocus() {
    // Reads and clears the flag in one step, so one ad restores the banner at most once.
    const bool wasToBeRestored = std::exchange(m_restoreBannerAd, false);
    // Returning here, before the lock is looked at, means that a focus change with nothing to
    // bring back uses up no lock.
    if (!wasToBeRestored && !IsBannerAdShowing() && !IsInterstitialOrVideoShowing())
        return;
    // Each lock is worth one skipped return: after two LockAutoUpdate calls, the first two returns
    // that get this far only count down, 2 to 1 to 0, and the third calls ShowBannerAd.
    if (m_autoUpdateLock > 0)
        --m_autoUpdateLock;
    else
        ShowBannerAd();
}

void TQMediationController::RequestInterstitialAd() {
    Log("RequestInterstitialAd");
    if (m_adSystem) {
        m_adSystem->RequestFullScreenAd(std::nullopt);
        return;
    }
    ::Log::Info("No mediator to request interstitial ad!");
    fullscreenAdRequestFailedEvent.Raise();
}

bool TQMediationController::IsFullScreenAdLoaded() const {
    return TQApplication::IsOnline() && m_adSystem && m_adSystem->HasInterstitialLoaded();
}

bool TQMediationController::ShowFullScreenAd() {
    if (!IsFullScreenAdLoaded())
        return false;
    // Set before the display call, so that a focus change it causes already finds the flag.
    m_restoreBannerAd = true;
    ::Log::Info("Displaying Interstitial from: {}", m_adSystem->Name());
    m_adSystem->DisplayFullScreenAd(std::nullopt);
    // Means that the ad was loaded and handed over for display; the adapter's own answer is not
    // used.
    return true;
}

void TQMediationController::CloseFullScreenAd() {
    if (m_adSystem)
        m_adSystem->CloseFullScreenAd();
    // Runs whatever the adapter did above; TQPelluxAds has an empty CloseFullScreenAd, so there
    // this is the part that closes something.
    CloseMediumAd();
}

void TQMediationController::ShowFullScreenMediumAd() {
    if (m_adSystem)
        m_adSystem->ShowMediumAd();
}

void TQMediationController::CloseMediumAd() {
    if (m_adSystem)
        m_adSystem->CloseMediumAd();
    else
        Log("No mediator to show medium size ad!");
}

bool TQMediationController::IsInterstitialOrVideoShowing() const {
    return m_adSystem && m_adSystem->IsShowingInterstitialOrVideo();
}

void TQMediationController::RequestVideoAd(int /*aIndex*/) {
    Log("RequestVideoAd");
    if (m_adSystem)
        m_adSystem->RequestVideoAd(std::nullopt);
    else
        videoAdRequestFailedEevent.Raise();
}

bool TQMediationController::IsVideoAdLoaded(int /*aIndex*/) const {
    // The group name has to match kRewardedVideo in TQPelluxAds, the group that DisplayVideoAd
    // shows.
    return TQApplication::IsOnline() && m_adSystem && m_adSystem->HasVideoAdLoaded("rewarded_video");
}

void TQMediationController::ShowVideoAd(int aIndex) {
    if (!IsVideoAdLoaded(aIndex))
        return;
    ::Log::Info("Video Displayed");
    m_restoreBannerAd = true;
    m_adSystem->DisplayVideoAd(std::nullopt);
}

bool TQMediationController::HasRewardSupport() const {
    return TQApplication::IsOnline() && m_isRewardSupported;
}

void TQMediationController::RequestOffer() {
    if (m_adSystem)
        m_adSystem->RequestOffer();
    else
        ::Log::Info("No offer mediator to request!");
}

bool TQMediationController::ShowOffer() {
    // The null test must stand before HasOfferLoaded. TQPelluxAds inherits the HasOfferLoaded that
    // answers false, so with that adapter a call ends in the failure event.
    if (!TQApplication::IsOnline() || !m_adSystem || !m_adSystem->HasOfferLoaded()) {
        offerRequestFailedEevent.Raise();
        return false;
    }
    CloseBannerAd();
    // Has to follow CloseBannerAd, which clears this flag.
    m_restoreBannerAd = true;
    return m_adSystem->RequestOffer();
}

int TQMediationController::ConsumePendingReward() {
    return m_adSystem ? m_adSystem->RequestPendingRewards() : 0;
}

void TQMediationController::DEBUG_ShowBannerAd(bool skipLB) {
    if (m_adSystem)
        m_adSystem->ShowBannerAd(skipLB, "banner");
}

void TQMediationController::DEBUG_RequestInterstitialAd() {
    if (m_adSystem)
        m_adSystem->RequestFullScreenAd(std::nullopt);
}

void TQMediationController::DEBUG_RequestVideoAd(int /*aIndex*/) {
    if (m_adSystem)
        m_adSystem->RequestVideoAd(std::nullopt);
}

} // namespace TQMediation
