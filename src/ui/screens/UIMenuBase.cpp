/*
 * Connects a canvas screen to pad input, popups, achievements and ads. Enabling subscribes the
 * screen's virtual handlers, so a derived screen reacts by overriding them and need not subscribe
 * again. Disabling drops the achievement and ad subscriptions and hides the spinner. Between the
 * two, LateTick keeps the canvas input in step with the popups.
 */
#include "ui/screens/UIMenuBase.h"

#include "engine/gui/Gui.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/mediation/TQMediationController.h"
#include "riding/input/TQInput_Old.h"
#include "scoring/goals/SnowboardAchievementController.h"
#include "ui/Services.h"
#include "ui/popup/PopUpController.h"

namespace TQ_SnowboardGame::UI {

SnowboardPlayerProfile* UIMenuBase::currentProfile() {
    return SnowboardPlayerProfile::Current();
}

bool UIMenuBase::HasPopupOverlay() {
    return PopUpController::IsShowing();
}

void UIMenuBase::LateTick() {
    // Set in both directions on each call, so input comes back by itself once no popup is showing.
    Gui::CanvasInput().SetBlocked(HasPopupOverlay());
}

// Requests a video ad if there is a mediation controller, then starts the wait in m_video with or
// without one. Auto-update is locked only for the two UI types tested here.
void UIMenuBase::TryWatchVideo() {
    constexpr float kLockSeconds = 5.0f;
    if (TQMediation::TQMediationController* ads = Services::Mediation()) {
        ads->RequestVideoAd();
        if (SnowboardConst::GAME_UI == UIType::UIIphone || SnowboardConst::GAME_UI == UIType::UIRetina)
            ads->LockAutoUpdate();
    }
    m_video.Watch(kLockSeconds);
}

void UIMenuBase::OnEnableImpl() {
    if (LegacyInput::TQInput_Old* input = LegacyInput::TQInput_Old::Instance()) {
        input->BindNavigateEvent(this, &UIMenuBase::OnChangeNavigation);
        input->BindOkEvent(this, &UIMenuBase::OnItemSelect);
        input->BindCancelEvent(this, &UIMenuBase::OnControllerBack);
        // Cancel and the device's back key share one handler, so a screen overrides
        // OnControllerBack once for both.
        input->BindDeviceBackEvent(this, &UIMenuBase::OnControllerBack);
    }
    PopUpController::onPopupOpen.Subscribe(this, &UIMenuBase::OnPopupOpen);
    PopUpController::onPopupDone.Subscribe(this, &UIMenuBase::OnPopupDone);
    SnowboardAchievementController::OnAchievementQueueComplete.Subscribe(this, &UIMenuBase::AchievementUnlocked);

    if (TQMediation::TQMediationController* ads = Services::Mediation()) {
        ads->videoAdReadyEevent.Subscribe(this, &UIMenuBase::HandleVideoAdReady);
        ads->videoAdRequestFailedEevent.Subscribe(this, &UIMenuBase::HandleVideoAdFailed);
        ads->videoAdRequestCancelledEvent.Subscribe(this,
                                                    &UIMenuBase::MediationController_videoAdRequestCancelledEvent);
        ads->offerRequestFailedEevent.Subscribe(this, &UIMenuBase::HandleOfferWallFailed);
        ads->offerRequestFinishedEevent.Subscribe(this, &UIMenuBase::HandleOfferWallFinished);
        // The call is virtual, and the version in this class is empty, so a reward event has no
        // effect unless the derived screen overrides it.
        ads->pendingRewardReceivedEvent.Subscribe(this, &UIMenuBase::CheckPendingReward);
    }
}

void UIMenuBase::OnDisableImpl() {
    SnowboardAchievementController::OnAchievementQueueComplete.Unsubscribe(this);
    Services::UnsubscribeFromAds(this);
    Services::HideSpinner();
}

} // namespace TQ_SnowboardGame::UI
