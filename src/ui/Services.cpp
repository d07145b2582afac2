/*
 * Gives screens one place to reach the mediation layer, the plugins and the device data. The
 * accessors look their service up on every call and hand back null when it is missing, and the ad
 * queries built on them turn that null into false. Nothing is cached here, so a caller gets
 * whatever instance exists at that moment.
 */
#include "ui/Services.h"

#include "platform/TQPlugins.h"
#include "platform/device/TQDeviceDatabase.h"
#include "platform/device/TQScreen.h"
#include "platform/mediation/TQMediationController.h"
#include "platform/services/TQActivityView.h"
#include "platform/settings/KEYS.h"
#include "platform/web/TQVersionCheck.h"

namespace TQ_SnowboardGame::UI::Services {

using TQPlugin::TQPlugins;

namespace {

// Showing and hiding both end here, so the null tests stand in one place.
void SetSpinner(bool shown, float autoCloseSeconds) {
    if (TQPlugins::Instance() && TQPlugins::Instance()->ActivityView())
        TQPlugins::Instance()->ActivityView()->SetActivityViewEnabled(shown, autoCloseSeconds);
}

} // namespace

TQMediation::TQMediationController* Mediation() {
    return TQMediation::TQMediationController::INSTANCE;
}

TQPlugin::TQGameNetwork* GameNetwork() {
    return TQPlugins::Instance() ? TQPlugins::Instance()->GameNetwork() : nullptr;
}

void UnsubscribeFromAds(const Object* owner) {
    TQMediation::TQMediationController* ads = Mediation();
    if (!ads)
        return;
    // An owner stays subscribed to an event that this list leaves out, so a new mediation event
    // that screens listen to has to be added here as well.
    for (Event<>* event :
         {&ads->videoAdReadyEevent, &ads->videoAdRequestFailedEevent, &ads->videoAdRequestCancelledEvent,
          &ads->offerRequestFailedEevent, &ads->offerRequestFinishedEevent, &ads->pendingRewardReceivedEvent,
          &ads->fullscreenAdReadyEvent, &ads->fullscreenAdClosedEvent, &ads->fullscreenAdRequestFailedEvent,
          &ads->bannerAdShownEvent})
        event->Unsubscribe(owner);
    ads->getBannerTypeForScene.Unsubscribe(owner);
}

bool IsAdShowing() {
    return Mediation() && Mediation()->IsInterstitialOrVideoShowing();
}

bool IsBannerShowing() {
    return Mediation() && Mediation()->IsBannerAdShowing();
}

TQPlugin::TQScreen* ResizableScreen() {
    TQPlugin::TQScreen* screen = TQPlugins::Instance() ? TQPlugins::Instance()->Screen() : nullptr;
    // `&&` binds tighter than `?:`, so a missing screen and one that cannot resize both give null.
    return screen && screen->CanScreenResize() ? screen : nullptr;
}

void CheckForNewVersion() {
    // With an empty address no check is started.
    if (TQPlugins::Instance() && TQPlugins::Instance()->VersionCheck() && !KEYS::VERSION_URL().empty())
        TQPlugins::Instance()->VersionCheck()->CheckVersion(KEYS::VERSION_URL());
}

bool HasOverscan() {
    return TQPlugin::TQDeviceDatabase::Instance()->deviceAndroidDefinition.HasOverscan();
}

void ShowSpinner(float autoCloseSeconds) {
    SetSpinner(true, autoCloseSeconds);
}

void HideSpinner() {
    SetSpinner(false, 0.0f);
}

} // namespace TQ_SnowboardGame::UI::Services
