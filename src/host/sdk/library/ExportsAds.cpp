/*
 * Exposes the ads module as C functions for banners, interstitials and rewarded videos. A call
 * first picks the ad units of one kind, either by a single name or by a list of groups, and then
 * hands that selection to a method of Ads that loads, shows, hides or queries it. The kind is
 * fixed by the function that is called, so the same name may be passed for different kinds. No
 * state is kept here: all of it lives in the attached Sdk, and a call made before
 * PelluxHost_Attach() ends the process.
 */
#include "host/sdk/library/Exports.h"

using namespace PelluxCore;

namespace {

// Looked up anew on each call, because attaching another host replaces the Sdk and would leave a
// stored reference dangling.
Ads& TheAds() {
    return TheSdk().ads;
}

// A null name is looked up as the empty name.
Ads::Units Named(AdKind kind, const char* name) {
    return TheAds().Named(kind, ReadText(name));
}

// The group texts are copied first, so the caller's array need not outlive the call.
Ads::Units InGroups(AdKind kind, PelluxTexts groups, int32_t count) {
    return TheAds().InGroups(kind, ReadTexts(groups, count));
}

} // namespace

PelluxBool Pellux_Ads_Initialize() {
    return TheAds().Initialize();
}

PelluxBool Pellux_Ads_IsReady() {
    return TheAds().IsReady();
}

void Pellux_Ads_Disable() {
    TheAds().Disable();
}

PelluxBool Pellux_Ads_HasAdMediator(const char* name) {
    return TheAds().HasMediator(ReadText(name));
}

PelluxBool Pellux_Ads_IsAdMediatorActive(const char* name) {
    return TheAds().IsMediatorActive(ReadText(name));
}

// A null array or a count of zero still calls the module, with an empty list.
void Pellux_Ads_SetActiveAdMediators(PelluxTexts names, int32_t count) {
    TheAds().SetActiveMediators(ReadTexts(names, count));
}

// Any result of Load() is dropped here, unlike in the rewarded video functions, which return it.
void Pellux_Ads_LoadBanner(const char* name) {
    TheAds().Load(Named(AdKind::Banner, name));
}

void Pellux_Ads_LoadBanners(PelluxTexts groups, int32_t count) {
    TheAds().Load(InGroups(AdKind::Banner, groups, count));
}

void Pellux_Ads_ReloadBanner(const char* name) {
    TheAds().Reload(Named(AdKind::Banner, name));
}

void Pellux_Ads_ShowBanner(const char* name) {
    TheAds().ShowBanners(Named(AdKind::Banner, name));
}

void Pellux_Ads_ShowBanners(PelluxTexts groups, int32_t count) {
    TheAds().ShowBanners(InGroups(AdKind::Banner, groups, count));
}

void Pellux_Ads_HideBanner(const char* name) {
    TheAds().HideBanners(Named(AdKind::Banner, name));
}

void Pellux_Ads_HideBanners(PelluxTexts groups, int32_t count) {
    TheAds().HideBanners(InGroups(AdKind::Banner, groups, count));
}

PelluxBool Pellux_Ads_IsBannerShown(const char* name) {
    return TheAds().IsAnyBannerShown(Named(AdKind::Banner, name));
}

// Asks the same question as the function for a single name: whether any of the selected banners is
// shown, not whether all are.
PelluxBool Pellux_Ads_AreBannersShown(PelluxTexts groups, int32_t count) {
    return TheAds().IsAnyBannerShown(InGroups(AdKind::Banner, groups, count));
}

void Pellux_Ads_LoadInterstitial(const char* name) {
    TheAds().Load(Named(AdKind::Interstitial, name));
}

void Pellux_Ads_LoadInterstitials(PelluxTexts groups, int32_t count) {
    TheAds().Load(InGroups(AdKind::Interstitial, groups, count));
}

void Pellux_Ads_ReloadInterstitial(const char* name) {
    TheAds().Reload(Named(AdKind::Interstitial, name));
}

// Interstitials and rewarded videos share ShowFullScreen(); they differ just in the kind used to
// select the units.
PelluxBool Pellux_Ads_ShowInterstitial(const char* name) {
    return TheAds().ShowFullScreen(Named(AdKind::Interstitial, name));
}

PelluxBool Pellux_Ads_ShowInterstitials(PelluxTexts groups, int32_t count) {
    return TheAds().ShowFullScreen(InGroups(AdKind::Interstitial, groups, count));
}

PelluxBool Pellux_Ads_IsInterstitialLoaded(const char* name) {
    return TheAds().IsAnyLoaded(Named(AdKind::Interstitial, name));
}

// As with banners, this asks for any loaded unit in the groups, not for all of them.
PelluxBool Pellux_Ads_AreInterstitialsLoaded(PelluxTexts groups, int32_t count) {
    return TheAds().IsAnyLoaded(InGroups(AdKind::Interstitial, groups, count));
}

PelluxBool Pellux_Ads_LoadRewardedVideo(const char* name) {
    return TheAds().Load(Named(AdKind::RewardedVideo, name));
}

PelluxBool Pellux_Ads_LoadRewardedVideos(PelluxTexts groups, int32_t count) {
    return TheAds().Load(InGroups(AdKind::RewardedVideo, groups, count));
}

PelluxBool Pellux_Ads_ReloadRewardedVideo(const char* name) {
    return TheAds().Reload(Named(AdKind::RewardedVideo, name));
}

PelluxBool Pellux_Ads_ShowRewardedVideo(const char* name) {
    return TheAds().ShowFullScreen(Named(AdKind::RewardedVideo, name));
}

PelluxBool Pellux_Ads_ShowRewardedVideos(PelluxTexts groups, int32_t count) {
    return TheAds().ShowFullScreen(InGroups(AdKind::RewardedVideo, groups, count));
}

PelluxBool Pellux_Ads_IsRewardedVideoLoaded(const char* name) {
    return TheAds().IsAnyLoaded(Named(AdKind::RewardedVideo, name));
}

PelluxBool Pellux_Ads_AreRewardedVideosLoaded(PelluxTexts groups, int32_t count) {
    return TheAds().IsAnyLoaded(InGroups(AdKind::RewardedVideo, groups, count));
}
