#pragma once

#include "host/sdk/SdkHost.h"

#include <map>
#include <vector>

namespace PelluxCore {

using TextMap = std::map<std::string, std::string>;

struct AdUnit {
    AdKind kind = AdKind::Banner;
    std::string mediator;
    std::string name;
    std::vector<std::string> groups;
    BannerPlacement placement; ///< banners only
};

/// Runs its actions, each "verb" or "verb:argument", whenever its event is emitted.
struct Trigger {
    std::string event;
    std::vector<std::string> actions;
    bool wait = false; ///< until the next frame
};

/// The library's reading of the configuration text. A value of the wrong kind counts as missing.
struct Config {
    std::string version;
    std::vector<std::string> mediators;
    std::vector<AdUnit> adUnits;
    std::vector<Trigger> triggers;
    std::map<std::string, TextMap> texts; ///< by key, then by language code
    std::string configUrl;                ///< of a newer copy of this text
    std::string remoteValuesUrl;
    TextMap defaultRemoteValues;
    bool needsConsent = false;
    std::string debugKeywords;

    /// Gives nothing unless the text is a JSON object.
    static std::optional<Config> Parse(const std::string& json);
};

/// The members of a JSON object that are texts, numbers or booleans, each written as text.
std::optional<TextMap> ParseValues(const std::string& json);

} // namespace PelluxCore
