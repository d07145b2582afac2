#pragma once

#include "host/sdk/library/Config.h"

#include <set>

namespace PelluxCore {

class Sdk;

/// The ad units of the configuration, filled with the host's placeholders.
///
/// A rewarded video is loaded at initialisation and is ready again the moment it closes, without another
/// "loaded" event: a screen that once asked for a video answers every such event by showing one.
class Ads {
public:
    using Units = std::vector<AdUnit>;

    explicit Ads(Sdk& sdk) : m_sdk(sdk) {}

    bool Initialize();
    bool IsReady() const { return m_isReady; }
    void Disable();

    bool HasMediator(const std::string& name) const;
    bool IsMediatorActive(const std::string& name) const;
    void SetActiveMediators(std::vector<std::string> names);

    /// Units of the active mediators.
    Units Named(AdKind kind, const std::string& name) const;
    Units InGroups(AdKind kind, const std::vector<std::string>& groups) const;

    /// Each returns whether there was a unit to load. The outcome is an event on a later frame.
    bool Load(const Units& units);
    bool Reload(const Units& units);
    bool IsAnyLoaded(const Units& units) const;

    /// A banner that has not loaded yet appears when it has.
    void ShowBanners(const Units& units);
    void HideBanners(const Units& units);
    bool IsAnyBannerShown(const Units& units) const;

    /// Shows the first loaded one, unless another is on the screen.
    bool ShowFullScreen(const Units& units);

private:
    using UnitId = std::pair<AdKind, std::string>;

    static UnitId IdOf(const AdUnit& unit) { return {unit.kind, unit.name}; }

    Units ActiveUnits(AdKind kind, const std::function<bool(const AdUnit&)>& matches) const;
    void FinishLoad(const AdUnit& unit);
    void PresentBanner(const AdUnit& unit);
    void OnFullScreenClosed(const AdUnit& unit, bool watchedToEnd);

    Sdk& m_sdk;
    bool m_isReady = false;
    bool m_isFullScreenShown = false;
    std::optional<std::vector<std::string>> m_activeMediators; ///< all of them until some are chosen
    std::set<UnitId> m_loading;
    std::set<UnitId> m_loaded;
    std::set<std::string> m_wantedBanners;
    std::set<std::string> m_shownBanners;
};

} // namespace PelluxCore
