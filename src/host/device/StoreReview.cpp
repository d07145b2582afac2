/*
 * Shows one dialog, which is a plain message or, when a store address is configured, an offer to
 * open that address.
 */
#include "host/device/StoreReview.h"

#include "engine/core/Localization.h"
#include "engine/core/Settings.h"
#include "host/device/SystemLinks.h"
#include "host/overlay/SystemOverlay.h"

void StoreReview::Ask(const std::string& title, const std::string& message) {
    SystemDialog dialog{.title = title, .message = message, .accept = Localization::Text("host_ok")};
    if (const std::string url = Settings::Get("device.storeUrl").AsString(); !url.empty()) {
        dialog.accept = Localization::Text("host_rate");
        dialog.decline = Localization::Text("host_later");
        // Holds its own copy of the address, since `url` ends with this block, before the dialog
        // is shown.
        dialog.onClosed = [url](bool accepted) {
            if (accepted)
                SystemLinks::Open(url);
        };
    }
    SystemOverlay::ShowDialog(std::move(dialog));
}
