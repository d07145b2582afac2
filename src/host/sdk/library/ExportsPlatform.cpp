/*
 * Connects the C functions for logging, consent and notifications to the host and the Sdk.
 * Notifications are a flag here: initializing sets it, disabling clears it, and registering
 * reports it through an event. Requests about the window and notification tags are recorded as
 * diagnostics in the debug window.
 */
#include "host/sdk/library/Exports.h"

using namespace PelluxCore;

void Pellux_Platform_Log(const char* message) {
    TheSdk().host.WriteLog(SdkHost::LogLevel::Info, ReadText(message));
}

void Pellux_Platform_LogWarning(const char* message) {
    TheSdk().host.WriteLog(SdkHost::LogLevel::Warning, ReadText(message));
}

void Pellux_Platform_LogError(const char* message) {
    TheSdk().host.WriteLog(SdkHost::LogLevel::Error, ReadText(message));
}

// True says just that the call was made; the status is read separately.
PelluxBool Pellux_Platform_InitializeSubjectToGDPRStatus() {
    TheSdk().consent.Initialize();
    return true;
}

// The enum's numeric values reach C callers, so reordering it would change the interface.
uint8_t Pellux_Platform_GetSubjectToGDPRStatus() {
    return static_cast<uint8_t>(TheSdk().consent.GetStatus());
}

PelluxBool Pellux_Platform_HasGDPRConsent() {
    return TheSdk().consent.IsGiven();
}

void Pellux_Platform_ShowGDPRConsentDialog() {
    TheSdk().consent.ShowDialog();
}

// A null completion is allowed; the process runs all the same.
void Pellux_Platform_StartGDPRConsentProcess(PelluxCompletionCallback completion) {
    TheSdk().consent.RunProcess([completion] {
        if (completion) {
            completion();
        }
    });
}

// The flag is read now and the event sent later, so the answer reflects the moment of the call.
void Pellux_Platform_RegisterForNotifications() {
    TheSdk().EmitLater(TheSdk().areNotificationsReady ? Event::NOTIFICATIONS_AUTHORIZATION_Granted
                                                      : Event::NOTIFICATIONS_AUTHORIZATION_NotGranted);
}

// The library draws inside the game's window, which does not turn; its debug window shows what was asked for.

void Pellux_Platform_SetPelluxWindowShouldAutoRotate(PelluxBool shouldAutoRotate) {
    TheSdk().debugWindow.SetDiagnostics("window.auto_rotate", shouldAutoRotate ? "true" : "false");
}

// The mask is promoted to int, so 5 is shown as "5" and not as a character.
void Pellux_Platform_SetPelluxWindowSupportedInterfaceOrientations(uint8_t mask) {
    TheSdk().debugWindow.SetDiagnostics("window.orientations", std::to_string(mask));
}

// The flag is set in the deferred task, just before the event, so listeners of that event already
// find IsReady() true.
PelluxBool Pellux_Notifications_Initialize() {
    Sdk& sdk = TheSdk();
    sdk.host.RunLater([&sdk] {
        sdk.areNotificationsReady = true;
        sdk.Emit(Event::NOTIFICATIONS_Initialized);
    });
    return true;
}

PelluxBool Pellux_Notifications_IsReady() {
    return TheSdk().areNotificationsReady;
}

void Pellux_Notifications_Disable() {
    TheSdk().areNotificationsReady = false;
}

// The tag "news" appears as "notifications.tags.news" with the value "true".
void Pellux_Notifications_SetTag(const char* tag) {
    TheSdk().debugWindow.SetDiagnostics("notifications.tags." + ReadText(tag), "true");
    TheSdk().EmitLater(Event::NOTIFICATIONS_SettingsChanged, ReadText(tag));
}
