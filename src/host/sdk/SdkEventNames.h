/*
 * Supplies the texts under which events are emitted and listened for, as compile-time C strings
 * that need no instance of the struct. Ads, Consent and DebugWindow pass such names to the Sdk
 * object's Emit or EmitLater, and EventBus finds listeners by comparing the text, not the pointer.
 * A configuration trigger also names its event by text, so changing a string here cuts off
 * triggers written with the old one, and the compiler can't notice. Each string follows from its
 * constant: "sys_", the capitals in lower case, then the mixed-case ending in lower case with
 * hyphens between its words. So ADS_REWARDED_VIDEO_NotRewarded becomes
 * "sys_ads_rewarded_video_not-rewarded".
 */
#pragma once

/// The events that pelluxsdk_core emits of its own accord, and those reserved for it.
struct SdkEventNames {
    using Name = const char*;

    static constexpr Name PLATFORM_APPLICATION_StartedFromLaunch = "sys_platform_application_started-from-launch";
    static constexpr Name PLATFORM_APPLICATION_StartedFromBackground =
        "sys_platform_application_started-from-background";
    static constexpr Name PLATFORM_APPLICATION_WillGainFocus = "sys_platform_application_will-gain-focus";
    static constexpr Name PLATFORM_APPLICATION_GainedFocus = "sys_platform_application_gained-focus";
    static constexpr Name PLATFORM_APPLICATION_WillLoseFocus = "sys_platform_application_will-lose-focus";
    static constexpr Name PLATFORM_APPLICATION_LostFocus = "sys_platform_application_lost-focus";
    static constexpr Name PLATFORM_APPLICATION_WillStop = "sys_platform_application_will-stop";
    static constexpr Name PLATFORM_WINDOW_Created = "sys_platform_window_created";
    static constexpr Name PLATFORM_WINDOW_WillShow = "sys_platform_window_will-show";
    static constexpr Name PLATFORM_WINDOW_Shown = "sys_platform_window_shown";
    static constexpr Name PLATFORM_WINDOW_WillHide = "sys_platform_window_will-hide";
    static constexpr Name PLATFORM_WINDOW_Hidden = "sys_platform_window_hidden";
    static constexpr Name PLATFORM_WINDOW_Destroyed = "sys_platform_window_destroyed";
    static constexpr Name PLATFORM_DEVICE_OrientationWillChange = "sys_platform_device_orientation-will-change";
    static constexpr Name PLATFORM_DEVICE_OrientationChanged = "sys_platform_device_orientation-changed";
    static constexpr Name PLATFORM_URL_Opened = "sys_platform_url_opened";
    static constexpr Name PLATFORM_URL_OpenFailed = "sys_platform_url_open-failed";
    static constexpr Name PLATFORM_MESSAGE_DIALOG_Shown = "sys_platform_message_dialog_shown";
    static constexpr Name PLATFORM_MESSAGE_DIALOG_Hidden = "sys_platform_message_dialog_hidden";
    // Consent emits this on a later frame than its Initialize(), after the status has been set, so
    // a listener that asks for the status no longer gets Initializing.
    static constexpr Name PLATFORM_GDPR_StatusInitialized = "sys_platform_gdpr_status-initialized";
    // Follows a yes in the consent dialog, and only once that answer has been stored. A refusal
    // has no event of its own here.
    static constexpr Name PLATFORM_GDPR_ConsentGiven = "sys_platform_gdpr_consent-given";

    // Ads::Initialize() sends this when it becomes ready. A repeated call while it is ready sends
    // nothing, but a call after Disable() sends it again.
    static constexpr Name ADS_AD_MEDIATOR_SDK_Initialized = "sys_ads_ad_mediator_sdk_initialized";
    // Sent when the configuration lists no mediator at all. Ads then stays not ready, and a later
    // Initialize() tries again.
    static constexpr Name ADS_AD_MEDIATOR_SDK_InitializeFailed = "sys_ads_ad_mediator_sdk_initialize-failed";

    // The banner events that Ads sends carry the unit's name as their data. This one is emitted
    // before a waiting banner is put on the screen, so it doesn't mean that the banner can be
    // seen.
    static constexpr Name ADS_BANNER_Loaded = "sys_ads_banner_loaded";
    static constexpr Name ADS_BANNER_LoadFailed = "sys_ads_banner_load-failed";
    static constexpr Name ADS_BANNER_Shown = "sys_ads_banner_shown";
    // Sent only for a banner that was on the screen. Hiding one that was still waiting to load
    // sends nothing.
    static constexpr Name ADS_BANNER_Hidden = "sys_ads_banner_hidden";
    static constexpr Name ADS_BANNER_ModalShown = "sys_ads_banner_modal-shown";
    static constexpr Name ADS_BANNER_ModalHidden = "sys_ads_banner_modal-hidden";
    static constexpr Name ADS_BANNER_ModalClicked = "sys_ads_banner_modal-clicked";
    static constexpr Name ADS_BANNER_RemoveAds = "sys_ads_banner_remove-ads";
    static constexpr Name ADS_BANNER_HouseBanner = "sys_ads_banner_house-banner";

    // An interstitial counts as loaded for one showing. It has to be loaded again, with another
    // event of this name, before it can be shown again.
    static constexpr Name ADS_INTERSTITIAL_Loaded = "sys_ads_interstitial_loaded";
    static constexpr Name ADS_INTERSTITIAL_LoadFailed = "sys_ads_interstitial_load-failed";
    static constexpr Name ADS_INTERSTITIAL_Shown = "sys_ads_interstitial_shown";
    static constexpr Name ADS_INTERSTITIAL_Hidden = "sys_ads_interstitial_hidden";
    static constexpr Name ADS_INTERSTITIAL_Clicked = "sys_ads_interstitial_clicked";

    // Sent at initialisation for a video that has fill, or after a Load() of one that had none.
    // Closing a video doesn't send it again, although the video stays loaded.
    static constexpr Name ADS_REWARDED_VIDEO_Loaded = "sys_ads_rewarded_video_loaded";
    static constexpr Name ADS_REWARDED_VIDEO_LoadFailed = "sys_ads_rewarded_video_load-failed";
    static constexpr Name ADS_REWARDED_VIDEO_Shown = "sys_ads_rewarded_video_shown";
    static constexpr Name ADS_REWARDED_VIDEO_Hidden = "sys_ads_rewarded_video_hidden";
    static constexpr Name ADS_REWARDED_VIDEO_Clicked = "sys_ads_rewarded_video_clicked";
    // When a video closes, Ads sends either this or the NotRewarded event, and then the Hidden
    // event, all with the unit's name.
    static constexpr Name ADS_REWARDED_VIDEO_Rewarded = "sys_ads_rewarded_video_rewarded";
    static constexpr Name ADS_REWARDED_VIDEO_NotRewarded = "sys_ads_rewarded_video_not-rewarded";

    // Emitted at the end of a debug window pass, when the widgets have been drawn and their list
    // emptied. What a listener lists in answer appears in the next pass.
    static constexpr Name DEBUG_RenderDebug = "sys_debug_render-debug";
    static constexpr Name DEBUG_KeywordsUpdated = "sys_debug_keywords-updated";

    static constexpr Name CONSOLE_COMMAND_DeepLinkFromApplication = "sys_console_command_deep-link-from-application";
    static constexpr Name CONSOLE_COMMAND_BroadcastWithArguments = "sys_console_command_broadcast-with-arguments";
    static constexpr Name CONSOLE_COMMAND_DeepLinkFromURL = "sys_console_command_deep-link-from-url";

    static constexpr Name NOTIFICATIONS_Initialized = "sys_notifications_initialized";
    static constexpr Name NOTIFICATIONS_SettingsChanged = "sys_notifications_settings-changed";
    static constexpr Name NOTIFICATIONS_AUTHORIZATION_Granted = "sys_notifications_authorization_granted";
    static constexpr Name NOTIFICATIONS_AUTHORIZATION_NotGranted = "sys_notifications_authorization_not-granted";
    static constexpr Name NOTIFICATIONS_MESSAGE_Received = "sys_notifications_message_received";
    static constexpr Name NOTIFICATIONS_MESSAGE_Clicked = "sys_notifications_message_clicked";

    static constexpr Name REMOTE_CONFIGS_Initialized = "sys_remote_configs_initialized";
    static constexpr Name REMOTE_CONFIGS_Downloaded = "sys_remote_configs_downloaded";
    static constexpr Name REMOTE_CONFIGS_DownloadFailed = "sys_remote_configs_download-failed";
    static constexpr Name REMOTE_CONFIGS_Applied = "sys_remote_configs_applied";
    static constexpr Name REMOTE_CONFIGS_ApplyFailed = "sys_remote_configs_apply-failed";

    static constexpr Name HTTP_FILE_DOWNLOAD_Complete = "sys_http_file_download_complete";
    static constexpr Name HTTP_FILE_DOWNLOAD_LoadedFromCache = "sys_http_file_download_loaded-from-cache";
    static constexpr Name HTTP_FILE_DOWNLOAD_Error = "sys_http_file_download_error";
    static constexpr Name HTTP_FILE_DOWNLOAD_Cancelled = "sys_http_file_download_cancelled";
};
