#pragma once

#include "engine/core/Statics.h"
#include "publisher/PelluxSdk.h"

/// Ad units go by their name or by their groups, as the configuration defines them.
class PelluxSdk::Ads {
public:
    /// What the latest native initialisation answered.
    static inline bool HasInitialized = false;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(HasInitialized);

    /// Posted. Once it has succeeded it does nothing more, and does not call back. In the editor it answers false at
    /// once.
    static void Initialize(OnResult onResult = {});
    static bool Initialize_Unsafe();

    // Direct.
    static bool IsReady();
    static bool HasAdMediator(const std::string& name);
    static bool IsAdMediatorActive(const std::string& name);
    static void SetActiveAdMediators(const Texts& names);
    static bool IsBannerShown(const std::string& name);
    static bool AreBannersShown(const Texts& groups);

    // Posted.
    static void Disable();
    static void LoadBanner(const std::string& name);
    static void LoadBanners(const Texts& groups);
    static void ReloadBanner(const std::string& name);
    static void ShowBanner(const std::string& name);
    static void ShowBanners(const Texts& groups);
    static void HideBanner(const std::string& name);
    static void HideBanners(const Texts& groups);
    static void LoadInterstitial(const std::string& name);
    static void LoadInterstitials(const Texts& groups);
    static void ReloadInterstitial(const std::string& name);

    // Posted, with a result.
    static void ShowInterstitial(const std::string& name, OnResult onResult = {});
    static void ShowInterstitials(const Texts& groups, OnResult onResult = {});
    static void IsInterstitialLoaded(const std::string& name, OnResult onResult = {});
    static void AreInterstitialsLoaded(const Texts& groups, OnResult onResult = {});
    static void LoadRewardedVideo(const std::string& name, OnResult onResult = {});
    static void LoadRewardedVideos(const Texts& groups, OnResult onResult = {});
    static void ReloadRewardedVideo(const std::string& name, OnResult onResult = {});
    static void ShowRewardedVideo(const std::string& name, OnResult onResult = {});
    static void ShowRewardedVideos(const Texts& groups, OnResult onResult = {});
    static void IsRewardedVideoLoaded(const std::string& name, OnResult onResult = {});
    static void AreRewardedVideosLoaded(const Texts& groups, OnResult onResult = {});

    // The same calls made directly, from whichever thread asks.
    static bool IsInterstitialLoaded_Unsafe(const std::string& name);
    static bool AreInterstitialsLoaded_Unsafe(const Texts& groups);
    static bool LoadRewardedVideo_Unsafe(const std::string& name);
    static bool LoadRewardedVideos_Unsafe(const Texts& groups);
    static bool ReloadRewardedVideo_Unsafe(const std::string& name);
    static bool ShowRewardedVideo_Unsafe(const std::string& name);
    static bool ShowRewardedVideo_Unsafe(const Texts& groups);
    static bool IsRewardedVideoLoaded_Unsafe(const std::string& name);
    static bool AreRewardedVideosLoaded_Unsafe(const Texts& groups);
};
