/*
 * Connects one adapter's events to the controller's own, so that screens can listen to the
 * controller alone. SubscribeTo routes the reports two ways: plain ones go through a shared lambda
 * that logs and may raise a matching event, and the rest go to Handle methods that keep state,
 * present an offer or carry an amount. AddMediator calls it once, for the adapter it has just
 * created.
 */
#include "platform/mediation/TQMediationController.h"

#include "platform/mediation/TQAdSystem.h"

namespace TQMediation {

void TQMediationController::SubscribeTo(TQAdSystem& adapter) {
    // Most reports are only logged, and perhaps passed on to the screens.
    const auto report = [this](TQAdSystem::AdEvent& from, std::string_view logLine, const Event<>* passOn = nullptr) {
        // Holds a view of the log text and a pointer to the event, not copies. Both must outlive
        // the subscription: the texts are literals, and the events are members of this controller.
        from.Subscribe(this, [logLine, passOn](const TQAdSystem& reporter) {
            ::Log::Info("{}{}", logLine, reporter.Name());
            if (passOn)
                passOn->Raise();
        });
    };
    report(adapter.mediumAdLoadedEvent, "Medium ad loaded by: ");
    report(adapter.interstitialAdLoadedEvent, "Interstitial ad loaded by: ", &fullscreenAdReadyEvent);
    report(adapter.videoLoadedEvent, "Video ad loaded by: ", &videoAdReadyEevent);
    report(adapter.offerRequestFinishedEvent, "Offer finished by: ", &offerRequestFinishedEevent);
    report(adapter.mediumAdFailedEvent, "Medium size ad failed to load by: ");
    report(adapter.interstitialAdFailedEvent, "Interstitial ad failed to load by: ");
    report(adapter.interstitialAdClosedEvent, "Interstitial ad closed by: ", &fullscreenAdClosedEvent);
    report(adapter.videoFailedEvent, "Video ad failed to load by: ", &videoAdRequestFailedEevent);
    report(adapter.videoCancelledEvent, "Video ad cancelled by: ", &videoAdRequestCancelledEvent);
    report(adapter.offerRequestAdFailedEvent, "Offer request failed by : ");
    report(adapter.adSystemBlockedEvent, "Ad request blocked by: ");

    adapter.bannerAdLoadedEvent.Subscribe(this, &TQMediationController::HandleBannerLoaded);
    adapter.bannerAdFailedEvent.Subscribe(this, &TQMediationController::HandleBannerAdFailed);
    adapter.bannerAdClosed.Subscribe(this, &TQMediationController::HandleBannerAdClosed);
    adapter.offerRequestAdLoadedEvent.Subscribe(this, &TQMediationController::HandleOfferLoaded);
    adapter.rewardReceivedEvent.Subscribe(this, &TQMediationController::HandleRewardReceivedEvent);
    adapter.pendingRewardReceivedEvent.Subscribe(this, &TQMediationController::HandlePendingRewardReceivedEvent);
}

void TQMediationController::HandleBannerLoaded(TQAdSystem& adapter) {
    // Stays true until a banner closes; a failed load in between does not change it.
    m_hasBannerAd = true;
    ::Log::Info("Banner ad loaded by: {}", adapter.Name());
}

void TQMediationController::HandleBannerAdFailed(TQAdSystem& adapter) {
    ::Log::Info("Banner ad failed to load by: {}", adapter.Name());
    if (m_forcedBannerAdClose)
        ::Log::Info("m_forcedBannerAdClose is true!");
}

void TQMediationController::HandleBannerAdClosed(TQAdSystem& adapter) {
    m_hasBannerAd = false;
    ::Log::Info("Banner Ad closed by: {}", adapter.Name());
}

void TQMediationController::HandleOfferLoaded(TQAdSystem& adapter) {
    // Presents the offer as soon as it arrives, without a further request from the game. The log
    // line is written in either case.
    if (adapter.HasOfferLoaded())
        adapter.PresentOffer();
    ::Log::Info("Offer loaded by: {}", adapter.Name());
}

void TQMediationController::HandleRewardReceivedEvent(TQAdSystem& adapter, int amount) {
    ::Log::Info("User should receive reward of {} from {}", amount, adapter.Name());
    // The controller keeps no total of its own; the amount reaches the game only through this
    // event.
    rewardReceivedEvent.Raise(amount);
}

void TQMediationController::HandlePendingRewardReceivedEvent() {
    ::Log::Info("HandlePendingRewardReceivedEvent");
    pendingRewardReceivedEvent.Raise();
}

} // namespace TQMediation
