#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

class UIController;

/// A screen's way to free EXP: the rewarded video and the offer wall. The screen holds one as a member, calls Subscribe
/// and Unsubscribe as it is enabled and disabled, and calls PayReward from its HandleUserReward.
class RewardedVideo : public Object {
public:
    explicit RewardedVideo(UIController& screen) : m_screen(screen) {}

    /// Binds the Handle functions below to the mediation layer's events.
    void Subscribe();
    void Unsubscribe();

    // The answers to these two questions call the screen's methods "OnWatchVideo" and "OnShowOfferWall".
    /// What the free-EXP button opens.
    void AskForChoice();
    /// For a player who cannot afford something. Asks nothing offline, or on a TV box.
    void OfferInsteadOfPurchase();

    /// Shows a video as soon as there is one. Input is locked until then, or for `lockSeconds` at most.
    void Watch(float lockSeconds = 10.0f);
    void ShowOfferWall();
    /// Adds the EXP to the profile, and calls the screen's UpdateProfileExpInfo.
    void PayReward(int reward);
    void ClearVideoInputLock();

    void HandleVideoAdReady();
    void HandleVideoAdFailed();
    void HandleVideoAdClosed();
    void HandleOfferWallFailed();
    void HandleOfferWallFinished() { ReturnToMenu(); }

private:
    void ReturnToMenu();

    UIController& m_screen;
    bool m_wantedToWatch = false;
    std::optional<TaskId> m_lockTimeout; ///< set while the lock is held
};

} // namespace TQ_SnowboardGame::UI
