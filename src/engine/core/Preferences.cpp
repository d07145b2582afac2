#include "engine/core/Preferences.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <variant>

#include "engine/core/FileLock.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace {

using Value = std::variant<int, float, std::string>;

constexpr std::string_view kReplacement = "\uFFFD"; ///< what bytes that are no UTF-8 read as

struct Entry {
    Value value;
    bool isAsRead = false; ///< as the file held it: only such a value is set aside when it is read as another type
};

std::map<std::string, Entry, std::less<>> s_values;
bool s_changed = false;
std::string s_keptBecause; ///< why the file in the place must not be replaced; empty when it may be
std::string s_keptCause;   ///< the system's reason for it, told as a failed save; an unreadable file is told apart
int s_keptCode = 0;        ///< and its errno
std::string s_readFailure;
int s_readFailureCode = 0;
bool s_heldElsewhere = false;
std::string s_saveFailure;
int s_saveFailureCode = 0;
std::vector<std::string> s_setAsideParts;
std::set<std::string, std::less<>> s_setAsideLookUp; ///< the same parts, to find them among many
std::string s_setAsideCopy;

/// The first of the names that nothing is kept under, or that already keeps `text`.
std::string FreeName(const std::string& path, std::string_view suffix, const std::string* text = nullptr) {
    const auto isFree = [&](const std::string& name) {
        std::string failure;
        return !Files::Exists(name) || (text && Files::ReadRegular(name, failure) == *text);
    };
    std::string name = path + std::string(suffix);
    for (int number = 2; !isFree(name); ++number)
        name = fmt::format("{}{}{}", path, suffix, number);
    return name;
}

/// Once for each reading, before anything of it can be lost. The file still holds all of it then, since a save keeps
/// what has not been set aside. A copy of the same text, which a reading that was not saved made, serves again. Where
/// no copy can be made, nothing is saved over the file, so that what was set aside stays in it.
void KeepWhatWasRead() {
    if (!s_setAsideCopy.empty() || !s_keptBecause.empty())
        return;
    const std::string path = Preferences::FilePath();
    std::string failure;
    const std::optional<std::string> text = Files::ReadRegular(path, failure);
    if (!text && errno == ENOENT)
        return; // nothing was read
    const int readCause = errno;
    const std::string copy = FreeName(path, ".backup", text ? &*text : nullptr);
    if (text && (Files::Exists(copy) || Files::WriteAtomically(copy, *text))) {
        s_setAsideCopy = copy;
        return;
    }
    s_keptCode = text ? errno : readCause;
    s_keptCause = Files::CauseOf(s_keptCode);
    s_keptBecause = fmt::format("what was read of {} could not be kept as {}", path, copy);
    Log::Error("{} could not be kept as {}, so nothing will be saved over it", path, copy);
}

/// The kinds that a career holds: a whole number within an int, another number within a float, and a text.
std::optional<Value> ValueOf(const Json& value) {
    if (value.IsInteger()) {
        const std::int64_t number = value.AsLong();
        return std::in_range<int>(number) ? std::optional<Value>(static_cast<int>(number)) : std::nullopt;
    }
    if (value.IsNumber()) {
        const double number = value.AsDouble();
        return std::abs(number) <= FLT_MAX ? std::optional<Value>(static_cast<float>(number)) : std::nullopt;
    }
    return value.IsString() ? std::optional<Value>(value.AsString()) : std::nullopt;
}

void Parse(std::string_view text) {
    std::vector<std::string> repeatedKeys;
    Json document;
    bool isRepaired = false; ///< bytes that are no UTF-8 were read as the replacement character
    try {
        document = Json::Parse(text, &repeatedKeys);
    } catch (const ContentError& error) {
        // One value that the parser refuses would cost the whole file: mended, it costs only its key.
        const std::string mended = Json::Mended(text);
        if (mended == text)
            throw;
        repeatedKeys.clear();
        document = Json::Parse(mended, &repeatedKeys);
        isRepaired = EncodeUtf8(DecodeUtf8(text)) != text;
        Log::Warning("{} was read mended ({})", Preferences::FilePath(), error.what());
    }
    if (!document.IsObject())
        throw ContentError("it is not a JSON object");
    for (const auto& [key, value] : document.Entries()) {
        std::optional<Value> held = ValueOf(value);
        if (!held)
            Preferences::NoteSetAside(key, fmt::format("is {:.60}, which a career does not hold", value.Dump()));
        else if (isRepaired &&
                 (Contains(key, kReplacement) || (value.IsString() && Contains(value.AsString(), kReplacement))))
            Preferences::NoteSetAside(key, "holds bytes that are no UTF-8 text; they read as U+FFFD");
        if (held)
            s_values[key] = {std::move(*held), true};
    }
    for (const std::string& key : repeatedKeys)
        Preferences::NoteSetAside(key, "is given more than once, and only the last is read");
    // The next save leaves out what was set aside, so that it is told only once.
    s_changed = !Preferences::SetAsideParts().empty();
}

void SetAside(const std::string& path, std::string_view cause) {
    const std::string aside = FreeName(path, ".damaged");
    const bool moved = std::rename(path.c_str(), aside.c_str()) == 0;
    if (moved) {
        s_setAsideCopy = aside;
    } else {
        s_keptBecause = fmt::format("the damaged {} is in the way", path);
        s_keptCode = errno;
        s_keptCause = Files::CauseOf(s_keptCode);
    }
    Log::Error("{} is damaged ({}); it is kept as {}", path, cause, moved ? aside : path);
}

std::string_view KindOf(const Value& value) {
    return std::visit(
        []<class T>(const T&) {
            return std::is_same_v<T, int> ? "a whole number" : std::is_same_v<T, float> ? "a number" : "a text";
        },
        value);
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = s_values.find(key);
    if (found == s_values.end())
        return fallback;
    if (const T* value = std::get_if<T>(&found->second.value))
        return *value;
    if (found->second.isAsRead) {
        Preferences::NoteSetAside(key, fmt::format("is {}, not {}", KindOf(found->second.value), KindOf(fallback)));
        s_values.erase(found);
        s_changed = true;
    }
    return fallback;
}

void Set(std::string_view key, Value value) {
    const auto [entry, added] = s_values.try_emplace(std::string(key));
    s_changed |= added || entry->second.value != value;
    entry->second = {std::move(value)};
}

} // namespace

void Preferences::Load(bool holdFolder) {
    s_values.clear();
    s_changed = false;
    s_keptBecause.clear();
    s_keptCause.clear();
    s_keptCode = 0;
    s_readFailure.clear();
    s_readFailureCode = 0;
    s_saveFailure.clear();
    s_saveFailureCode = 0;
    s_setAsideParts.clear();
    s_setAsideLookUp.clear();
    s_setAsideCopy.clear();
    s_heldElsewhere = holdFolder && !Files::HoldLock(Files::DataFolder() + "/preferences.lock");
    if (s_heldElsewhere)
        Log::Warning("{} is open in another game: nothing will be saved here", Files::DataFolder());

    const std::string path = FilePath();
    // A career that cannot be read is not known to be damaged, nor known to be absent: it stays where it is, and
    // nothing replaces it. Only a path that leads to nothing means that there is none yet.
    std::string failure;
    const std::optional<std::string> text = Files::ReadRegular(path, failure);
    if (!text && (errno == ENOENT || errno == ENOTDIR))
        return;
    if (!text) {
        s_readFailureCode = errno;
        s_keptBecause = fmt::format("{} could not be read", path);
        s_readFailure = failure;
        Log::Error("{} cannot be read ({}); it is left as it is, and nothing will be saved over it", path, failure);
        return;
    }
    try {
        Parse(*text);
    } catch (const ContentError& error) {
        s_values.clear();
        SetAside(path, error.what());
    }
}

bool Preferences::Save() {
    if (!s_changed)
        return true;
    if (s_heldElsewhere)
        return false;
    if (!s_keptBecause.empty()) {
        Log::Error("nothing was saved: {}", s_keptBecause);
        s_saveFailure = s_keptCause;
        s_saveFailureCode = s_keptCode;
        return false;
    }
    Json::Members document;
    for (const auto& [key, value] : s_values)
        document.emplace_back(key, std::visit([](const auto& typed) { return Json(typed); }, value.value));
    s_changed = !Files::WriteAtomically(FilePath(), Json(std::move(document)).Dump(true));
    s_saveFailureCode = s_changed ? errno : 0;
    s_saveFailure = s_changed ? Files::CauseOf(s_saveFailureCode) : "";
    return !s_changed;
}

std::string Preferences::FilePath() {
    return Files::DataFolder() + "/preferences.json";
}

const std::string& Preferences::ReadFailure() {
    return s_readFailure;
}

int Preferences::ReadFailureCode() {
    return s_readFailureCode;
}

bool Preferences::IsHeldElsewhere() {
    return s_heldElsewhere;
}

const std::string& Preferences::SaveFailure() {
    return s_saveFailure;
}

int Preferences::SaveFailureCode() {
    return s_saveFailureCode;
}

const std::vector<std::string>& Preferences::SetAsideParts() {
    return s_setAsideParts;
}

const std::string& Preferences::SetAsideCopy() {
    return s_setAsideCopy;
}

void Preferences::NoteSetAside(std::string_view part, std::string_view why) {
    KeepWhatWasRead();
    Log::Warning("{}: {} {}; it is set aside, and what was read is kept in {}", FilePath(), part, why,
                 s_setAsideCopy.empty() ? FilePath() : s_setAsideCopy);
    if (s_setAsideLookUp.emplace(part).second)
        s_setAsideParts.emplace_back(part);
}

bool Preferences::Has(std::string_view key) {
    return s_values.contains(key);
}

std::vector<std::string> Preferences::KeysStartingWith(std::string_view prefix) {
    std::vector<std::string> keys;
    for (auto entry = s_values.lower_bound(prefix); entry != s_values.end() && entry->first.starts_with(prefix);
         ++entry)
        keys.push_back(entry->first);
    return keys;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; storing one would make the whole file unreadable.
    Set(key, std::isfinite(value) ? value : 0.0f);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Remove(std::string_view key) {
    s_changed |= s_values.erase(std::string(key)) > 0;
}

void Preferences::RemoveAll() {
    s_changed |= !s_values.empty();
    s_values.clear();
}
