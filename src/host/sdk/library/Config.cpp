/*
 * Turns the configuration text into a Config, and a flat JSON object into a map of texts. The
 * small readers at the top replace an absent or mistyped value with a null, an empty list, an
 * empty text or zero, so Config::Parse can reach into nested sections without checking each level.
 * Only a text that isn't a JSON object as a whole is refused. The readers return references into
 * the parsed tree, which therefore has to outlive their use.
 */
#include "host/sdk/library/Config.h"

#include <nlohmann/json.hpp>

namespace PelluxCore {
namespace {

using nlohmann::json;

const json& Member(const json& object, const char* key) {
    // A shared null, so that a reference can be returned when nothing is found. Looking up a key
    // in a null finds nothing either, which lets calls be nested: without an "http" section, its
    // "config_url" is simply null too.
    static const json missing;
    const auto found = object.find(key);
    return found == object.end() ? missing : *found;
}

const json& List(const json& object, const char* key) {
    static const json empty = json::array();
    const json& member = Member(object, key);
    return member.is_array() ? member : empty;
}

std::string Text(const json& value) {
    return value.is_string() ? value.get<std::string>() : "";
}

int Number(const json& value) {
    // Only whole numbers count: 12 gives 12, but 12.5 and "12" both give 0.
    return value.is_number_integer() ? value.get<int>() : 0;
}

TextMap Values(const json& object) {
    TextMap values;
    if (!object.is_object()) {
        return values;
    }
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number() || value.is_boolean()) {
            // Written as JSON writes it, so 5 becomes "5" and true becomes "true". Nulls, lists
            // and objects are left out.
            values[key] = value.dump();
        }
    }
    return values;
}

AdUnit ReadAdUnit(const json& entry, AdKind kind, const std::string& mediator) {
    AdUnit unit;
    unit.kind = kind;
    unit.mediator = mediator;
    unit.name = Text(Member(entry, "name"));
    for (const json& group : List(entry, "groups")) {
        unit.groups.push_back(Text(group));
    }
    unit.placement.name = unit.name;
    unit.placement.width = Number(Member(entry, "width"));
    unit.placement.height = Number(Member(entry, "height"));
    unit.placement.anchor = Text(Member(entry, "anchor"));
    unit.placement.offsetX = Number(Member(entry, "offset_x"));
    unit.placement.offsetY = Number(Member(entry, "offset_y"));
    return unit;
}

void ReadMediator(const json& entry, Config& config) {
    constexpr std::pair<const char*, AdKind> UNIT_LISTS[] = {{"banners", AdKind::Banner},
                                                             {"interstitials", AdKind::Interstitial},
                                                             {"rewarded_videos", AdKind::RewardedVideo}};
    const std::string name = Text(Member(entry, "name"));
    config.mediators.push_back(name);
    // Units are added list by list in the order above, mediator after mediator, and searches
    // through the units keep that order.
    for (const auto& [key, kind] : UNIT_LISTS) {
        for (const json& unit : List(entry, key)) {
            config.adUnits.push_back(ReadAdUnit(unit, kind, name));
        }
    }
}

Trigger ReadTrigger(const json& entry) {
    Trigger trigger;
    trigger.event = Text(Member(entry, "event"));
    // Compared with the JSON value true, so 1 or "true" leaves it false.
    trigger.wait = Member(entry, "wait") == true;
    for (const json& action : List(entry, "actions")) {
        trigger.actions.push_back(Text(Member(action, "action")));
    }
    return trigger;
}

} // namespace

std::optional<Config> Config::Parse(const std::string& text) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which fails
    // the object check below.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        return std::nullopt;
    }

    Config config;
    config.version = Text(Member(root, "version"));
    for (const json& mediator : List(Member(root, "ads"), "ad_mediators")) {
        ReadMediator(mediator, config);
    }
    for (const json& trigger : List(Member(root, "events"), "triggers")) {
        config.triggers.push_back(ReadTrigger(trigger));
    }
    for (const json& entry : List(Member(root, "localizations"), "texts")) {
        // The languages sit beside "key" in the same object, so {"key": "ad_close", "en": "Close"}
        // is stored under "ad_close" with both members in its map. A later entry with the same key
        // replaces the earlier one whole.
        config.texts[Text(Member(entry, "key"))] = Values(entry);
    }
    config.configUrl = Text(Member(Member(root, "http"), "config_url"));
    config.remoteValuesUrl = Text(Member(Member(root, "remote_configs"), "url"));
    config.defaultRemoteValues = Values(Member(Member(root, "remote_configs"), "defaults"));
    config.needsConsent = Member(Member(root, "platform"), "subject_to_gdpr") == true;
    config.debugKeywords = Text(Member(Member(root, "debug"), "keywords"));
    return config;
}

std::optional<TextMap> ParseValues(const std::string& text) {
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        return std::nullopt;
    }
    return Values(root);
}

} // namespace PelluxCore
