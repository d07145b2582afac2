/*
 * Holds one JSON tree of settings for the whole program. Load starts it from the defaults, then
 * reads the user's file, checks it against them and merges it in; Get and Set walk the same tree
 * by dotted name. Every check comes before the merge, so a refused file leaves the plain defaults
 * behind. Load replaces the tree, so earlier calls of Set are undone and references from Get must
 * not be kept across it.
 */
#include "engine/core/Settings.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"

namespace {

/// Far more than every setting there is, written out.
constexpr std::size_t kMostSettingsBytes = 1 << 20;

Json s_settings;

std::string_view KindOf(const Json& value) {
    if (value.IsBool())
        return "true or false";
    if (value.IsNumber())
        return "a number";
    if (value.IsString())
        return "a text";
    return value.IsArray() ? "a list" : value.IsObject() ? "an object" : "null";
}

// Walks the names that are given, not those of the defaults, so a file may leave settings out.
// Lists are compared only as lists, not element by element.
void CheckAgainst(const Json& defaults, const Json& given) {
    if (defaults.IsNull())
        return;
    if (KindOf(defaults) != KindOf(given))
        throw ContentError(fmt::format("expected {}, found {}", KindOf(defaults), KindOf(given)));
    if (defaults.IsInteger())
        given.AsInt(); // throws for a fraction, or a number too large
    // Without this stop, a default of {} would refuse every key as unknown.
    if (!defaults.IsObject() || defaults.Entries().empty())
        return;
    for (const auto& [name, value] : given.Entries()) {
        const Json* known = defaults.Find(name);
        if (!known)
            throw ContentError(fmt::format("there is no setting \"{}\"", name));
        AtPlace(name, [&] { CheckAgainst(*known, value); });
    }
}

/// Far deeper than any setting is nested.
constexpr std::size_t kDeepestSetting = 16;

/// Of a setting given twice, which the strict reading would quietly take the later of, the game cannot know which is
/// meant.
void RefuseNamesGivenTwice(std::string_view text) {
    std::vector<Json::Flaw> flaws;
    // Only the flaws matter here; the value that this second reading gives is dropped.
    Json::ReadWhatItCan(text, flaws, kDeepestSetting);
    const auto twice = std::ranges::find_if(flaws, &Json::Flaw::isRepeated);
    if (twice != flaws.end())
        throw ContentError(fmt::format("\"{}\" is given more than once", ReplaceAll(twice->key, "/", ".")));
}

} // namespace

void Settings::Load(const std::string& file) {
    s_settings = Resources::ReadJson("Settings");
    if (file.empty())
        return;
    AtPlace(file, [&] {
        const Files::Result<std::string> text = Files::Read(file, kMostSettingsBytes);
        if (!text)
            throw ContentError("the settings file cannot be read: " + text.Why().Words());
        const Json given = Json::Parse(*text);
        CheckAgainst(s_settings, given);
        RefuseNamesGivenTwice(*text);
        s_settings.Merge(given);
    });
}

const Json& Settings::Get(std::string_view name) {
    const Json* value = &s_settings;
    // "web.host" is looked up as "web", then "host" inside it.
    for (const std::string& step : Split(name, '.')) {
        value = value->IsObject() ? value->Find(step) : nullptr;
        if (!value)
            throw ContentError(fmt::format("there is no setting \"{}\"", name));
    }
    return *value;
}

void Settings::Set(std::string_view name, Json value) {
    // Get throws for an unknown name, so this replaces values but never adds one. The tree itself
    // is not const, which makes the cast valid.
    const_cast<Json&>(Get(name)) = std::move(value);
}
