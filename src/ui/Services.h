#pragma once

// What screens ask of the platform. Any of its services may be missing, and then these do nothing or give null.

class Object;

namespace TQMediation {
class TQMediationController;
}
namespace TQPlugin {
class TQGameNetwork;
class TQScreen;
} // namespace TQPlugin

namespace TQ_SnowboardGame::UI::Services {

TQMediation::TQMediationController* Mediation();
TQPlugin::TQGameNetwork* GameNetwork();
/// Null also when the service reports no resizes.
TQPlugin::TQScreen* ResizableScreen();

/// From every event of the mediation layer but the one that pays a reward.
void UnsubscribeFromAds(const Object* owner);
/// An interstitial or a video fills the screen.
bool IsAdShowing();
bool IsBannerShowing();
/// The screen is a television that cuts off the picture's edge.
bool HasOverscan();

/// The answer reaches the screens through UIController::CheckVersion.
void CheckForNewVersion();

void ShowSpinner(float autoCloseSeconds);
void HideSpinner();

} // namespace TQ_SnowboardGame::UI::Services
