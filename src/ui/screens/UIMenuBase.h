#pragma once

#include "ui/screens/RewardedVideo.h"
#include "ui/screens/UIController.h"

namespace TQ_SnowboardGame {
class SnowboardPlayerProfile;
}

namespace TQ_SnowboardGame::UI {

/// The base of the screens that are laid out on a GuiCanvas and load no template. Pad and popup events arrive as
/// virtuals, and the canvas takes no input while a popup is shown.
class UIMenuBase : public UIController {
public:
    static void Describe(TypeBuilder<UIMenuBase>& type) {
        type.Name("TQ_SnowboardGame.UI.UIMenuBase").Base<UIController>();
    }

    static SnowboardPlayerProfile* currentProfile();
    static bool HasPopupOverlay();
    static void PlaySound(UISound aSound) { PlayUISound(aSound); }

    void LateTick() override;
    /// A pending reward is left for a screen that can announce it.
    void CheckPendingReward() override {}
    virtual void TryWatchVideo();

protected:
    void OnEnableImpl() override;
    void OnDisableImpl() override;

    virtual void OnChangeNavigation(eInputNavigation /*direction*/, eInputEvent& /*evt*/) {}
    virtual void OnItemSelect(eInputEvent& /*evt*/) {}
    /// For both cancel and the device's back key.
    virtual void OnControllerBack(eInputEvent& /*evt*/) {}
    virtual void OnPopupOpen() {}
    virtual void OnPopupDone() {}
    virtual void AchievementUnlocked(int /*exp*/) {}

    virtual void HandleVideoAdReady() { m_video.HandleVideoAdReady(); }
    virtual void HandleVideoAdFailed() { m_video.HandleVideoAdFailed(); }
    virtual void HandleOfferWallFailed() {}
    virtual void HandleOfferWallFinished() {}
    virtual void MediationController_videoAdRequestCancelledEvent() {}

    RewardedVideo m_video{*this};
};

} // namespace TQ_SnowboardGame::UI
