/*
 * Keeps track of which ad units are loading, loaded, wanted and on the screen, while the host
 * draws them and the listeners hear of each change as an event. Units are picked from the
 * configuration by name or group, then passed as copies to the load, show and hide calls. A load
 * goes through the host's RunLater to FinishLoad, which also presents a banner that was asked for
 * in the meantime. Initialize() must succeed before Load() does anything. Loading is tracked by
 * kind and name, but banners on the screen by name alone, as the host knows them.
 */
#include "host/sdk/library/Ads.h"

#include "host/sdk/library/Sdk.h"

#include <algorithm>

namespace PelluxCore {
namespace {

struct AdEvents {
    const char* loaded;
    const char* loadFailed;
    const char* shown;
    const char* hidden;
};

AdEvents EventsOf(AdKind kind) {
    switch (kind) {
    case AdKind::Banner:
        return {Event::ADS_BANNER_Loaded, Event::ADS_BANNER_LoadFailed, Event::ADS_BANNER_Shown,
                Event::ADS_BANNER_Hidden};
    case AdKind::Interstitial:
        return {Event::ADS_INTERSTITIAL_Loaded, Event::ADS_INTERSTITIAL_LoadFailed, Event::ADS_INTERSTITIAL_Shown,
                Event::ADS_INTERSTITIAL_Hidden};
    case AdKind::RewardedVideo: break;
    }
    // Rewarded videos leave the switch to return here, so that the function ends in a return for
    // whatever value it is given.
    return {Event::ADS_REWARDED_VIDEO_Loaded, Event::ADS_REWARDED_VIDEO_LoadFailed, Event::ADS_REWARDED_VIDEO_Shown,
            Event::ADS_REWARDED_VIDEO_Hidden};
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

bool Ads::Initialize() {
    if (m_isReady) {
        return true;
    }
    if (m_sdk.config.mediators.empty()) {
        m_sdk.EmitLater(Event::ADS_AD_MEDIATOR_SDK_InitializeFailed);
        return false;
    }

    m_isReady = true;
    m_sdk.EmitLater(Event::ADS_AD_MEDIATOR_SDK_Initialized);
    for (const AdUnit& unit : m_sdk.config.adUnits) {
        // Only videos are loaded ahead, and directly rather than through FinishLoad. A video
        // without fill gets no failure event here and stays unloaded until Load() is called for
        // it.
        if (unit.kind == AdKind::RewardedVideo && m_sdk.host.HasFill(unit.kind)) {
            m_loaded.insert(IdOf(unit));
            m_sdk.EmitLater(Event::ADS_REWARDED_VIDEO_Loaded, unit.name);
        }
    }
    return true;
}

// Clearing m_loading cancels loads already handed to RunLater, since FinishLoad gives up when it
// doesn't find its unit there. A full-screen ad that is open stays marked as shown until the host
// reports that it has closed.
void Ads::Disable() {
    HideBanners(m_sdk.config.adUnits);
    m_isReady = false;
    m_loading.clear();
    m_loaded.clear();
}

bool Ads::HasMediator(const std::string& name) const {
    return Contains(m_sdk.config.mediators, name);
}

bool Ads::IsMediatorActive(const std::string& name) const {
    // Until a choice is made every configured mediator is active. Choosing an empty list is
    // different: it makes none active. A chosen name that isn't configured has no effect.
    return HasMediator(name) && (!m_activeMediators || Contains(*m_activeMediators, name));
}

void Ads::SetActiveMediators(std::vector<std::string> names) {
    m_activeMediators = std::move(names);
}

// The units keep the order of the configuration, which decides the one ShowFullScreen picks.
Ads::Units Ads::ActiveUnits(AdKind kind, const std::function<bool(const AdUnit&)>& matches) const {
    Units units;
    for (const AdUnit& unit : m_sdk.config.adUnits) {
        if (unit.kind == kind && IsMediatorActive(unit.mediator) && matches(unit)) {
            units.push_back(unit);
        }
    }
    return units;
}

Ads::Units Ads::Named(AdKind kind, const std::string& name) const {
    return ActiveUnits(kind, [&](const AdUnit& unit) { return unit.name == name; });
}

Ads::Units Ads::InGroups(AdKind kind, const std::vector<std::string>& groups) const {
    // One shared group is enough: a unit in "a" and "b" matches a request for "b" and "c". An
    // empty request matches nothing.
    return ActiveUnits(
        kind, [&](const AdUnit& unit) { return std::ranges::find_first_of(unit.groups, groups) != unit.groups.end(); });
}

bool Ads::Load(const Units& units) {
    if (!m_isReady) {
        return false;
    }
    for (const AdUnit& unit : units) {
        // Skips units that are loaded or on their way, so two calls in one frame lead to a single
        // FinishLoad and a single event. The result is still true for them, as it tells only that
        // there were units.
        if (!m_loaded.contains(IdOf(unit)) && m_loading.insert(IdOf(unit)).second) {
            // The unit is captured by value because the caller's list may be gone by the time this
            // runs.
            m_sdk.host.RunLater([this, unit] { FinishLoad(unit); });
        }
    }
    return !units.empty();
}

bool Ads::Reload(const Units& units) {
    for (const AdUnit& unit : units) {
        // A video stays loaded, so Load() skips it and no further Loaded event is sent for it.
        if (unit.kind != AdKind::RewardedVideo) {
            m_loaded.erase(IdOf(unit));
        }
    }
    return Load(units);
}

void Ads::FinishLoad(const AdUnit& unit) {
    const bool wasCancelled = m_loading.erase(IdOf(unit)) == 0;
    if (wasCancelled) {
        return;
    }
    if (!m_sdk.host.HasFill(unit.kind)) {
        m_sdk.Emit(EventsOf(unit.kind).loadFailed, unit.name);
        return;
    }

    m_loaded.insert(IdOf(unit));
    m_sdk.Emit(EventsOf(unit.kind).loaded, unit.name);
    // The wish is looked up now, not when the load began: a banner hidden in between loads but
    // doesn't appear.
    if (unit.kind == AdKind::Banner && m_wantedBanners.contains(unit.name)) {
        PresentBanner(unit);
    }
}

bool Ads::IsAnyLoaded(const Units& units) const {
    return std::ranges::any_of(units, [this](const AdUnit& unit) { return m_loaded.contains(IdOf(unit)); });
}

void Ads::ShowBanners(const Units& units) {
    for (const AdUnit& unit : units) {
        // Noted before Load() so that FinishLoad finds the wish. It lasts until HideBanners, even
        // if nothing can be loaded yet.
        m_wantedBanners.insert(unit.name);
        if (m_loaded.contains(IdOf(unit))) {
            PresentBanner(unit);
        }
    }
    Load(units);
}

void Ads::PresentBanner(const AdUnit& unit) {
    // A banner already on the screen is neither shown nor announced twice.
    if (!m_shownBanners.insert(unit.name).second) {
        return;
    }
    BannerPlacement placement = unit.placement;
    placement.label = m_sdk.Text("ad_banner");
    m_sdk.host.ShowBanner(placement);
    m_sdk.EmitLater(Event::ADS_BANNER_Shown, unit.name);
}

void Ads::HideBanners(const Units& units) {
    for (const AdUnit& unit : units) {
        m_wantedBanners.erase(unit.name);
        // The unit stays in m_loaded, so the next ShowBanners presents it at once, without loading
        // it again.
        if (m_shownBanners.erase(unit.name) > 0) {
            m_sdk.host.HideBanner(unit.name);
            m_sdk.EmitLater(Event::ADS_BANNER_Hidden, unit.name);
        }
    }
}

bool Ads::IsAnyBannerShown(const Units& units) const {
    return std::ranges::any_of(units, [this](const AdUnit& unit) { return m_shownBanners.contains(unit.name); });
}

bool Ads::ShowFullScreen(const Units& units) {
    const auto ready =
        std::ranges::find_if(units, [this](const AdUnit& unit) { return m_loaded.contains(IdOf(unit)); });
    if (m_isFullScreenShown || ready == units.end()) {
        return false;
    }

    const AdUnit unit = *ready;
    const bool isVideo = unit.kind == AdKind::RewardedVideo;
    if (!isVideo) {
        // An interstitial is used up by being shown, while a video stays ready for the next
        // request.
        m_loaded.erase(IdOf(unit));
    }
    // Set before the host is called, so that the closing callback is what clears it, however soon
    // it comes.
    m_isFullScreenShown = true;
    m_sdk.EmitLater(EventsOf(unit.kind).shown, unit.name);

    const FullScreenAdTexts texts{.title = m_sdk.Text(isVideo ? "ad_video" : "ad_interstitial"),
                                  .notice = m_sdk.Text(isVideo ? "ad_video_notice" : "ad_notice"),
                                  .close = m_sdk.Text("ad_close"),
                                  .collect = m_sdk.Text("ad_collect")};
    m_sdk.host.ShowFullScreenAd(unit.kind, texts,
                                [this, unit](bool watchedToEnd) { OnFullScreenClosed(unit, watchedToEnd); });
    return true;
}

void Ads::OnFullScreenClosed(const AdUnit& unit, bool watchedToEnd) {
    m_isFullScreenShown = false;
    if (unit.kind == AdKind::RewardedVideo) {
        // The outcome goes out ahead of the Hidden event, so a listener waiting for Hidden already
        // knows whether a reward is due.
        m_sdk.EmitLater(watchedToEnd ? Event::ADS_REWARDED_VIDEO_Rewarded : Event::ADS_REWARDED_VIDEO_NotRewarded,
                        unit.name);
    }
    m_sdk.EmitLater(EventsOf(unit.kind).hidden, unit.name);
}

} // namespace PelluxCore
