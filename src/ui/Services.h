#pragma once

// What screens ask of the platform. Any of its services may be missing, and then these do nothing or give null.

class Object;

namespace TQMediation {
class TQMediationController;
}
namespace TQPlugin {
class TQGameNetwork;
}

namespace TQ_SnowboardGame::UI::Services {

TQMediation::TQMediationController* Mediation();
TQPlugin::TQGameNetwork* GameNetwork();

/// From every event of the mediation layer that concerns videos, offers and pending rewards.
void UnsubscribeFromAds(const Object* owner);
/// An interstitial or a video fills the screen.
bool IsAdShowing();
/// The screen is a television that cuts off the picture's edge.
bool HasOverscan();

void ShowSpinner(float autoCloseSeconds);
void HideSpinner();

} // namespace TQ_SnowboardGame::UI::Services
