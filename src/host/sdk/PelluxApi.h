#pragma once

#include <stdint.h>

// The C interface of the publisher's library, pelluxsdk_core. The game never links it: the bridge in
// publisher/ looks each function up by name and takes only the types from here.
//
// Texts are NUL-terminated UTF-8 and stay the caller's. A text list is `count` texts and a null pointer.
// A returned text comes from malloc, and the caller frees it.

typedef int32_t PelluxBool;
// The null is not counted: {"a", "b", nullptr} goes with a count of 2.
typedef const char* const* PelluxTexts;
// A plain function pointer carries no state, so a listener of this kind has to reach its own
// through statics. The event's name comes along, so one function can serve several events.
typedef void (*PelluxEventCallback)(const char* event, const char* data);
// The context is an untyped pointer with no release function beside it, so the caller owns it and
// keeps it alive for as long as the callback may run.
typedef void (*PelluxContextCallback)(void* context, const char* event, const char* data);
typedef PelluxBool (*PelluxRemovableCallback)(const char* event, const char* data); ///< true removes the listener
typedef void (*PelluxCompletionCallback)(void);

#pragma GCC visibility push(default)
extern "C" {

PelluxBool Pellux_LoadConfig(const char* json);

PelluxBool Pellux_Ads_Initialize(void);
PelluxBool Pellux_Ads_IsReady(void);
void Pellux_Ads_Disable(void);
PelluxBool Pellux_Ads_HasAdMediator(const char* name);
PelluxBool Pellux_Ads_IsAdMediatorActive(const char* name);
// The count leaves out the closing null, here and in each list call below.
void Pellux_Ads_SetActiveAdMediators(PelluxTexts names, int32_t count);
void Pellux_Ads_LoadBanner(const char* name);
void Pellux_Ads_LoadBanners(PelluxTexts groups, int32_t count);
void Pellux_Ads_ReloadBanner(const char* name);
void Pellux_Ads_ShowBanner(const char* name);
void Pellux_Ads_ShowBanners(PelluxTexts groups, int32_t count);
void Pellux_Ads_HideBanner(const char* name);
void Pellux_Ads_HideBanners(PelluxTexts groups, int32_t count);
PelluxBool Pellux_Ads_IsBannerShown(const char* name);
PelluxBool Pellux_Ads_AreBannersShown(PelluxTexts groups, int32_t count);
// Loading an interstitial returns nothing, unlike loading a rewarded video, so the caller has to
// ask separately whether it is loaded.
void Pellux_Ads_LoadInterstitial(const char* name);
void Pellux_Ads_LoadInterstitials(PelluxTexts groups, int32_t count);
void Pellux_Ads_ReloadInterstitial(const char* name);
PelluxBool Pellux_Ads_ShowInterstitial(const char* name);
PelluxBool Pellux_Ads_ShowInterstitials(PelluxTexts groups, int32_t count);
PelluxBool Pellux_Ads_IsInterstitialLoaded(const char* name);
PelluxBool Pellux_Ads_AreInterstitialsLoaded(PelluxTexts groups, int32_t count);
PelluxBool Pellux_Ads_LoadRewardedVideo(const char* name);
PelluxBool Pellux_Ads_LoadRewardedVideos(PelluxTexts groups, int32_t count);
PelluxBool Pellux_Ads_ReloadRewardedVideo(const char* name);
PelluxBool Pellux_Ads_ShowRewardedVideo(const char* name);
PelluxBool Pellux_Ads_ShowRewardedVideos(PelluxTexts groups, int32_t count);
PelluxBool Pellux_Ads_IsRewardedVideoLoaded(const char* name);
PelluxBool Pellux_Ads_AreRewardedVideosLoaded(PelluxTexts groups, int32_t count);

void Pellux_Analytics_Initialize(void);
void Pellux_Analytics_SetUserId(const char* userId);
void Pellux_Analytics_SetUserProperty(const char* name, const char* value);
// The parameters travel as one JSON text, so new ones need no change to this interface.
void Pellux_Analytics_LogEvent(const char* event, const char* parametersJson);

void Pellux_Debug_Show(void);
void Pellux_Debug_AddDiagnostics(const char* periodSeparatedPath, const char* json);
PelluxBool Pellux_Debug_IsEnabled(void);
// Release the result with free, not delete, because it comes from malloc.
char* Pellux_Debug_GetDebugKeywords(void);
void Pellux_Debug_ImGuiText(const char* label);
PelluxBool Pellux_Debug_ImGuiButton(const char* label);
PelluxBool Pellux_Debug_ImGuiCollapsingHeader(const char* label);
// The state goes in by value, so the caller's variable is not changed; whatever comes back is in
// the return value.
PelluxBool Pellux_Debug_ImGuiCheckbox(const char* label, PelluxBool isActive);

void Pellux_Events_AddListener(const char* event, void* context, PelluxContextCallback callback);
void Pellux_Events_AddOneTimeListenerWithContext(const char* event, void* context, PelluxContextCallback callback);
// Takes the same three values as AddListener. Listeners added without a context have no removal
// call here; a removable one ends by returning true.
void Pellux_Events_RemoveListener(const char* event, void* context, PelluxContextCallback callback);
void Pellux_Events_AddOneTimeListener(const char* event, PelluxEventCallback callback);
void Pellux_Events_SystemAddRemovableListener(const char* event, PelluxRemovableCallback callback);
// Emitting has four names instead of overloads, since C linkage allows one function per name.
void Pellux_Events_Emit(const char* event);
void Pellux_Events_EmitWithData(const char* event, const char* data);
void Pellux_Events_EmitWithCallback(const char* event, PelluxEventCallback onEmitted);
void Pellux_Events_EmitWithDataAndCallback(const char* event, const char* data, PelluxEventCallback onEmitted);

PelluxBool Pellux_HTTP_IsRemotePelluxConfigCached(void);
char* Pellux_HTTP_GetCachedRemotePelluxConfig(void);
PelluxBool Pellux_HTTP_LoadCachedRemotePelluxConfig(void);
void Pellux_HTTP_DownloadAndCacheRemotePelluxConfig(void);
// The persistence is a bare int32_t, so the compiler does not check that a caller passes a
// meaningful value.
PelluxBool Pellux_HTTP_DownloadHTTPFile(const char* name, const char* url, int32_t persistence);
/// The data stays the library's, and is valid until a file of that name is downloaded again.
PelluxBool Pellux_HTTP_GetHTTPFileData(const char* name, const void** outData, int32_t* outSize);

char* Pellux_Localizations_GetLocalizedText(const char* key);

PelluxBool Pellux_Notifications_Initialize(void);
PelluxBool Pellux_Notifications_IsReady(void);
void Pellux_Notifications_Disable(void);
void Pellux_Notifications_SetTag(const char* tag);

void Pellux_Platform_Log(const char* message);
void Pellux_Platform_LogWarning(const char* message);
void Pellux_Platform_LogError(const char* message);
PelluxBool Pellux_Platform_InitializeSubjectToGDPRStatus(void);
// A uint8_t and not a PelluxBool, so the status has room for more than yes and no.
uint8_t Pellux_Platform_GetSubjectToGDPRStatus(void);
PelluxBool Pellux_Platform_HasGDPRConsent(void);
void Pellux_Platform_ShowGDPRConsentDialog(void);
// The completion has no arguments, so a caller that needs the answer has to ask for it afterwards,
// for example with Pellux_Platform_HasGDPRConsent.
void Pellux_Platform_StartGDPRConsentProcess(PelluxCompletionCallback completion);
void Pellux_Platform_RegisterForNotifications(void);
void Pellux_Platform_SetPelluxWindowShouldAutoRotate(PelluxBool shouldAutoRotate);
// Eight bits leave room for at most eight flags.
void Pellux_Platform_SetPelluxWindowSupportedInterfaceOrientations(uint8_t mask);

void Pellux_Profilers_StartTrace(const char* trace);
void Pellux_Profilers_StopTrace(const char* trace);
void Pellux_Profilers_IncrementTraceMetric(const char* trace, const char* metric, int64_t incrementBy);
void Pellux_Profilers_SetTraceAttribute(const char* trace, const char* attribute, const char* value);
char* Pellux_Profilers_GetTraceAttribute(const char* trace, const char* attribute);

void Pellux_RemoteConfigs_Initialize(void);
PelluxBool Pellux_RemoteConfigs_IsReady(void);
void Pellux_RemoteConfigs_Disable(void);
void Pellux_RemoteConfigs_DownloadAndCacheRemoteConfig(void);
void Pellux_RemoteConfigs_ApplyCachedRemoteConfig(void);
void Pellux_RemoteConfigs_DownloadAndApplyRemoteConfig(void);
// None of these getters has a separate result for an unknown key, so the interface does not tell a
// caller whether the key was found.
PelluxBool Pellux_RemoteConfigs_GetBooleanValue(const char* key);
int64_t Pellux_RemoteConfigs_GetLongValue(const char* key);
double Pellux_RemoteConfigs_GetDoubleValue(const char* key);
// Of the four getters this is the one whose result the caller must free.
char* Pellux_RemoteConfigs_GetStringValue(const char* key);

} // extern "C"
#pragma GCC visibility pop
