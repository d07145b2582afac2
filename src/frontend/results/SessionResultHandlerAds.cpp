/*
 * Offers a rewarded video as the count-up starts, and puts the menu back in order when an ad ends.
 * StartSimulation calls ShowAd, whose popup answers through OnShowVideoAd or OnDontShowVideoAd.
 * Without a mediation controller nothing is subscribed and no offer is made.
 */
#include "engine/core/Localization.h"
#include "engine/gui/Gui.h"
#include "frontend/ScreenSupport.h"
#include "frontend/results/SessionResultHandler.h"
#include "platform/mediation/TQMediationController.h"
#include "ui/Services.h"
#include "ui/Utils.h"
#include "ui/popup/PopUpController.h"
#include "ui/text/Texts.h"

namespace TQ_SnowboardGame::UI {

using TQMediation::eSceneAdSize;
using TQMediation::TQMediationController;

namespace {

void ReturnFromAd() {
    Gui::SpriteInput().ClearLock();
    PlayMenuMusic();
}

} // namespace

void SessionResultHandler::SubscribeToAds() {
    TQMediationController* ads = Services::Mediation();
    if (!ads)
        return;
    // The banner has to be asked for again here, because OnShowVideoAd closes it before the video
    // starts.
    const auto onAdClosed = [this] {
        ReturnFromAd();
        ShowBannerAd();
    };
    ads->videoAdRequestCancelledEvent.Subscribe(this, onAdClosed);
    ads->fullscreenAdClosedEvent.Subscribe(this, onAdClosed);
    ads->videoAdRequestFailedEevent.Subscribe(this, [] { ReturnFromAd(); });
    // This event is a question: the handler writes its answer into the reference it is given.
    ads->getBannerTypeForScene.Subscribe(
        this, [](eSceneAdSize& size) { size = isTV() ? eSceneAdSize::NoBanner : eSceneAdSize::SmallBanner; });
}

void SessionResultHandler::UnsubscribeFromAds() {
    TQMediationController* ads = Services::Mediation();
    if (!ads)
        return;
    Services::UnsubscribeFromAds(this);
    ads->fullscreenAdClosedEvent.Unsubscribe(this);
    ads->getBannerTypeForScene.Unsubscribe(this);
    // Comes after the unsubscribing, so that closing the ad here cannot run onAdClosed and bring
    // the banner back.
    ads->CloseFullScreenAd();
}

void SessionResultHandler::ShowAd() {
    const TQMediationController* ads = Services::Mediation();
    if (!ads || !ads->IsVideoAdLoaded() || isTV()) {
        OnDontShowVideoAd();
        return;
    }
    // Set before the popup opens, so that OnDontShowVideoAd can tell a refused offer from one that
    // was never made, which it does not log.
    offerState = true;
    PopUpController::Require().ShowGetRewardPopup(
        TextWith("reward_popup_sessionresults_desc", std::to_string(ads->RewardAmount())),
        Localization::Text("reward_popup_sessionresults_title"), this, "OnShowVideoAd", "OnDontShowVideoAd");
}

void SessionResultHandler::OnShowVideoAd() {
    Utils::LogEventWithParameter("RewardVideo", "Offer", "Accepted");
    if (TQMediationController* ads = Services::Mediation()) {
        ads->CloseBannerAd();
        ads->ShowVideoAd();
    }
}

void SessionResultHandler::OnDontShowVideoAd() {
    if (offerState)
        Utils::LogEventWithParameter("RewardVideo", "Offer", "Declined");
}

} // namespace TQ_SnowboardGame::UI
