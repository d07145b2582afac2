/*
 * Logs the state of the permission in either case; the dialog is given no callback, so nothing
 * here follows a press of its OK button.
 */
#include "devtools/testscenes/TestUI.h"

#include "host/device/HostPermissions.h"
#include "host/overlay/SystemOverlay.h"
#include "platform/PlatformSupport.h"
#include "platform/device/TQEtcetera.h"

void TestUI::OnBegin() {
    const bool isGranted = Velmor::TQEtcetera::CheckApplicationPermission(HostPermissions::kStorage);
    Log::Info("Permission: {}", TQPlugin::BoolText(isGranted));
    if (!isGranted)
        SystemOverlay::ShowDialog({.title = "Permission", .message = HostPermissions::kStorage, .accept = "OK"});
}
