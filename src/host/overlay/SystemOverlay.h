#pragma once

#include <functional>
#include <string>

#include "host/sdk/SdkHost.h"

struct SystemDialog {
    std::string title;
    std::string message;
    std::string accept;
    std::string decline; ///< empty for a dialog with one button
    std::function<void(bool accepted)> onClosed;
};

/// What a phone draws over an app: the spinner, alerts and ads. It survives scene loads. A dialog or a full-screen ad
/// takes all input from the game until it is closed; when there are several, they come one after the other.
namespace SystemOverlay {

/// With a delay of 0 it stays until it is hidden.
void ShowSpinner(const std::string& message, float autoCloseSeconds);
void HideSpinner();
bool IsSpinnerVisible();

void ShowDialog(SystemDialog dialog);
void ShowFullScreenAd(AdKind kind, const FullScreenAdTexts& texts, std::function<void(bool watchedToEnd)> onClosed);
/// Whether a dialog or a full-screen ad is up.
bool IsModalShown();

void ShowBanner(const BannerPlacement& banner);
void HideBanner(const std::string& name);

} // namespace SystemOverlay
