/*
 * Forwards the ad operations to the native library through one binding per library function.
 * Direct calls it on the caller's thread and returns the answer, Post sends a call to the UI
 * thread and returns nothing, and PostWithResult hands the answer to a callback. Several bindings
 * serve both a posted method and its _Unsafe twin, which differ only in thread and in how the
 * answer comes back. HasInitialized is the only state kept on this side.
 */
#include "publisher/modules/Ads.h"

#include "publisher/modules/Binding.h"

using namespace Binding;

namespace {

// Each handle ties a name used in this file to one library function. A new operation needs a
// handle here, a method below and a declaration in the class.
auto _Initialize = PELLUX_BINDING(Pellux_Ads_Initialize);
auto _IsReady = PELLUX_BINDING(Pellux_Ads_IsReady);
auto _HasAdMediator = PELLUX_BINDING(Pellux_Ads_HasAdMediator);
auto _IsAdMediatorActive = PELLUX_BINDING(Pellux_Ads_IsAdMediatorActive);
auto _SetActiveAdMediators = PELLUX_BINDING(Pellux_Ads_SetActiveAdMediators);
auto _IsBannerShown = PELLUX_BINDING(Pellux_Ads_IsBannerShown);
auto _AreBannersShown = PELLUX_BINDING(Pellux_Ads_AreBannersShown);
auto _Disable = PELLUX_BINDING(Pellux_Ads_Disable);
auto _LoadBanner = PELLUX_BINDING(Pellux_Ads_LoadBanner);
auto _LoadBanners = PELLUX_BINDING(Pellux_Ads_LoadBanners);
auto _ReloadBanner = PELLUX_BINDING(Pellux_Ads_ReloadBanner);
auto _ShowBanner = PELLUX_BINDING(Pellux_Ads_ShowBanner);
auto _ShowBanners = PELLUX_BINDING(Pellux_Ads_ShowBanners);
auto _HideBanner = PELLUX_BINDING(Pellux_Ads_HideBanner);
auto _HideBanners = PELLUX_BINDING(Pellux_Ads_HideBanners);
auto _LoadInterstitial = PELLUX_BINDING(Pellux_Ads_LoadInterstitial);
auto _LoadInterstitials = PELLUX_BINDING(Pellux_Ads_LoadInterstitials);
auto _ReloadInterstitial = PELLUX_BINDING(Pellux_Ads_ReloadInterstitial);
auto _ShowInterstitial = PELLUX_BINDING(Pellux_Ads_ShowInterstitial);
auto _ShowInterstitials = PELLUX_BINDING(Pellux_Ads_ShowInterstitials);
auto _IsInterstitialLoaded = PELLUX_BINDING(Pellux_Ads_IsInterstitialLoaded);
auto _AreInterstitialsLoaded = PELLUX_BINDING(Pellux_Ads_AreInterstitialsLoaded);
auto _LoadRewardedVideo = PELLUX_BINDING(Pellux_Ads_LoadRewardedVideo);
auto _LoadRewardedVideos = PELLUX_BINDING(Pellux_Ads_LoadRewardedVideos);
auto _ReloadRewardedVideo = PELLUX_BINDING(Pellux_Ads_ReloadRewardedVideo);
auto _ShowRewardedVideo = PELLUX_BINDING(Pellux_Ads_ShowRewardedVideo);
auto _ShowRewardedVideos = PELLUX_BINDING(Pellux_Ads_ShowRewardedVideos);
auto _IsRewardedVideoLoaded = PELLUX_BINDING(Pellux_Ads_IsRewardedVideoLoaded);
auto _AreRewardedVideosLoaded = PELLUX_BINDING(Pellux_Ads_AreRewardedVideosLoaded);

} // namespace

void PelluxSdk::Ads::Initialize(OnResult onResult) {
    // The flag is tested when the call is made, but set later on the UI thread. Two calls in quick
    // succession can therefore both be posted, and both call back.
    if (HasInitialized)
        return;
    // The assignment's value is also the answer, so the flag and onResult always agree. A false
    // answer leaves the flag false, and a later call tries again. This goes through
    // CallNativeBoolFunction rather than PostWithResult, which is why the callback runs in the
    // editor too.
    CallNativeBoolFunction([] { return HasInitialized = Direct(_Initialize) != 0; }, std::move(onResult));
}

bool PelluxSdk::Ads::Initialize_Unsafe() {
    // After a success the stored true is returned without calling the library; after a failure
    // each call tries again.
    if (!HasInitialized)
        HasInitialized = Direct(_Initialize) != 0;
    return HasInitialized;
}

bool PelluxSdk::Ads::IsReady() {
    return Direct(_IsReady);
}

bool PelluxSdk::Ads::HasAdMediator(const std::string& name) {
    return Direct(_HasAdMediator, name);
}

bool PelluxSdk::Ads::IsAdMediatorActive(const std::string& name) {
    return Direct(_IsAdMediatorActive, name);
}

// Takes the names of mediators, not ad groups, although both are passed as Texts.
void PelluxSdk::Ads::SetActiveAdMediators(const Texts& names) {
    Direct(_SetActiveAdMediators, names);
}

// Answers at once, so a ShowBanner or HideBanner posted shortly before from another thread may not
// have run yet.
bool PelluxSdk::Ads::IsBannerShown(const std::string& name) {
    return Direct(_IsBannerShown, name);
}

bool PelluxSdk::Ads::AreBannersShown(const Texts& groups) {
    return Direct(_AreBannersShown, groups);
}

// HasInitialized is left as it is, so an Initialize after this still returns early if an earlier
// one succeeded.
void PelluxSdk::Ads::Disable() {
    Post(_Disable);
}

// This and the other posted calls without a callback return before the library has acted, and the
// caller gets no answer.
void PelluxSdk::Ads::LoadBanner(const std::string& name) {
    Post(_LoadBanner, name);
}

void PelluxSdk::Ads::LoadBanners(const Texts& groups) {
    Post(_LoadBanners, groups);
}

void PelluxSdk::Ads::ReloadBanner(const std::string& name) {
    Post(_ReloadBanner, name);
}

void PelluxSdk::Ads::ShowBanner(const std::string& name) {
    Post(_ShowBanner, name);
}

void PelluxSdk::Ads::ShowBanners(const Texts& groups) {
    Post(_ShowBanners, groups);
}

void PelluxSdk::Ads::HideBanner(const std::string& name) {
    Post(_HideBanner, name);
}

void PelluxSdk::Ads::HideBanners(const Texts& groups) {
    Post(_HideBanners, groups);
}

// Gives no result of its own; IsInterstitialLoaded asks for the state afterwards.
void PelluxSdk::Ads::LoadInterstitial(const std::string& name) {
    Post(_LoadInterstitial, name);
}

void PelluxSdk::Ads::LoadInterstitials(const Texts& groups) {
    Post(_LoadInterstitials, groups);
}

void PelluxSdk::Ads::ReloadInterstitial(const std::string& name) {
    Post(_ReloadInterstitial, name);
}

void PelluxSdk::Ads::ShowInterstitial(const std::string& name, OnResult onResult) {
    // The callback comes before the library's arguments here, the reverse of the public method. It
    // is moved along, since this method has no further use for it.
    PostWithResult(_ShowInterstitial, std::move(onResult), name);
}

void PelluxSdk::Ads::ShowInterstitials(const Texts& groups, OnResult onResult) {
    PostWithResult(_ShowInterstitials, std::move(onResult), groups);
}

// Returns nothing despite its name: the answer arrives in onResult, on the UI thread, and is lost
// if no callback is given.
void PelluxSdk::Ads::IsInterstitialLoaded(const std::string& name, OnResult onResult) {
    PostWithResult(_IsInterstitialLoaded, std::move(onResult), name);
}

void PelluxSdk::Ads::AreInterstitialsLoaded(const Texts& groups, OnResult onResult) {
    PostWithResult(_AreInterstitialsLoaded, std::move(onResult), groups);
}

// Unlike LoadInterstitial, loading a rewarded video reports the library's answer.
void PelluxSdk::Ads::LoadRewardedVideo(const std::string& name, OnResult onResult) {
    PostWithResult(_LoadRewardedVideo, std::move(onResult), name);
}

void PelluxSdk::Ads::LoadRewardedVideos(const Texts& groups, OnResult onResult) {
    PostWithResult(_LoadRewardedVideos, std::move(onResult), groups);
}

// The name picks a single ad unit; reloading has no variant for groups.
void PelluxSdk::Ads::ReloadRewardedVideo(const std::string& name, OnResult onResult) {
    PostWithResult(_ReloadRewardedVideo, std::move(onResult), name);
}

void PelluxSdk::Ads::ShowRewardedVideo(const std::string& name, OnResult onResult) {
    PostWithResult(_ShowRewardedVideo, std::move(onResult), name);
}

void PelluxSdk::Ads::ShowRewardedVideos(const Texts& groups, OnResult onResult) {
    PostWithResult(_ShowRewardedVideos, std::move(onResult), groups);
}

void PelluxSdk::Ads::IsRewardedVideoLoaded(const std::string& name, OnResult onResult) {
    PostWithResult(_IsRewardedVideoLoaded, std::move(onResult), name);
}

void PelluxSdk::Ads::AreRewardedVideosLoaded(const Texts& groups, OnResult onResult) {
    PostWithResult(_AreRewardedVideosLoaded, std::move(onResult), groups);
}

// Uses the same handle as the posted IsInterstitialLoaded, but calls it on the caller's thread and
// returns the answer, so no callback is involved.
bool PelluxSdk::Ads::IsInterstitialLoaded_Unsafe(const std::string& name) {
    return Direct(_IsInterstitialLoaded, name);
}

bool PelluxSdk::Ads::AreInterstitialsLoaded_Unsafe(const Texts& groups) {
    return Direct(_AreInterstitialsLoaded, groups);
}

// The answer is what the library returns from the call itself; IsRewardedVideoLoaded_Unsafe asks
// for the state later.
bool PelluxSdk::Ads::LoadRewardedVideo_Unsafe(const std::string& name) {
    return Direct(_LoadRewardedVideo, name);
}

bool PelluxSdk::Ads::LoadRewardedVideos_Unsafe(const Texts& groups) {
    return Direct(_LoadRewardedVideos, groups);
}

bool PelluxSdk::Ads::ReloadRewardedVideo_Unsafe(const std::string& name) {
    return Direct(_ReloadRewardedVideo, name);
}

bool PelluxSdk::Ads::ShowRewardedVideo_Unsafe(const std::string& name) {
    return Direct(_ShowRewardedVideo, name);
}

// This overload is for groups and calls the plural library function, though its name is singular.
// Only the argument type tells the two apart, so pass a Texts object: a braced list such as {"a",
// "b"} could also be read as a std::string.
bool PelluxSdk::Ads::ShowRewardedVideo_Unsafe(const Texts& groups) {
    return Direct(_ShowRewardedVideos, groups);
}

bool PelluxSdk::Ads::IsRewardedVideoLoaded_Unsafe(const std::string& name) {
    return Direct(_IsRewardedVideoLoaded, name);
}

// One answer for the whole list of groups; to learn about a single ad unit, ask by name instead.
bool PelluxSdk::Ads::AreRewardedVideosLoaded_Unsafe(const Texts& groups) {
    return Direct(_AreRewardedVideosLoaded, groups);
}
