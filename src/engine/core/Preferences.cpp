#include "engine/core/Preferences.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <variant>

#include "engine/core/FileLock.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace {

const std::string kFileName = "preferences.json";
/// Far more than the longest career: 160,000 keys take about 14 MiB.
constexpr std::size_t kMostCareerBytes = 256 << 20;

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
bool s_holdsFolder = false; ///< as a game does, which saves only into a data folder that it holds
bool s_replaces = false;    ///< whether a save may replace the career that is there: it is the one read, or saved
int s_turn = 0;             ///< of the folder that it was read from or saved into (see Files::Folder)
std::string s_saveFailure;
int s_saveFailureCode = 0;
std::vector<std::string> s_setAsideParts;
std::set<std::string, std::less<>> s_setAsideLookUp; ///< the same parts, to find them among many
std::string s_setAsideCopy;

/// The data folder by its path, for a process that holds none.
Files::Folder ByPath() {
    return {.path = Files::DataFolder()};
}

/// A game writes only into the data folder that it holds, and reaches it through its descriptor, so that nothing goes
/// into another folder that the path comes to name meanwhile. One that it could not hold when it started, or that the
/// path no longer names, is taken now if it can be. Where it cannot be held, errno says why: EWOULDBLOCK where another
/// process holds it.
std::optional<Files::Folder> FolderToWrite() {
    if (!s_holdsFolder)
        return ByPath();
    const Files::Hold hold = Files::HoldFolder(Files::DataFolder());
    if (hold == Files::Hold::Kept || hold == Files::Hold::Taken)
        return Files::HeldFolder();
    if (hold == Files::Hold::HeldElsewhere)
        errno = EWOULDBLOCK;
    return std::nullopt;
}

/// The first name for a copy of `text` in the folder that nothing has, or that already keeps it as a regular file,
/// and whether it does. A link found under such a name takes it, wherever the link leads.
std::pair<std::string, bool> CopyName(const Files::Folder& folder, const std::string& text) {
    const std::string first = kFileName + ".backup";
    std::string name = first;
    for (int number = 2;; name = fmt::format("{}{}", first, number++)) {
        std::string failure;
        const std::optional<std::string> there = Files::Read(folder, name, kMostCareerBytes, failure, false);
        if (there == text || (!there && errno == ENOENT))
            return {name, there.has_value()};
    }
}

/// Once for each reading, before anything of it can be lost. The file still holds all of it then, since a save keeps
/// what has not been set aside. A copy of the same text, which a reading that was not saved made, serves again. Where
/// no copy can be made, nothing is saved over the file, so that what was set aside stays in it. Only the folder that
/// the career was read from or saved into gets the copy, and a game that another one shuts out makes none, though it
/// finds one that is there.
void KeepWhatWasRead() {
    if (!s_setAsideCopy.empty() || !s_keptBecause.empty())
        return;
    const std::string path = Preferences::FilePath();
    const std::optional<Files::Folder> folder = s_heldElsewhere ? ByPath() : FolderToWrite();
    // A folder taken since holds no career of this reading, and is saved into only where it has none.
    if (folder && folder->turn != s_turn)
        return;
    std::string copy = kFileName + ".backup";
    if (folder) {
        std::string failure;
        const std::optional<std::string> text = Files::Read(*folder, kFileName, kMostCareerBytes, failure);
        if (!text && errno == ENOENT)
            return; // nothing was read
        if (text) {
            bool isThere = false;
            std::tie(copy, isThere) = CopyName(*folder, *text);
            if (isThere ||
                (!s_heldElsewhere && Files::WriteAtomically(*folder, copy, *text, Files::IfThere::KeepName))) {
                s_setAsideCopy = Files::DataFolder() + '/' + copy;
                return;
            }
        }
    }
    if (s_heldElsewhere)
        return; // it saves nothing
    copy = Files::DataFolder() + '/' + copy;
    s_keptCode = errno;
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

/// Gives the file in the folder the first name of a damaged copy that is free.
void SetAside(const Files::Folder& folder, const std::string& path, std::string_view cause) {
    std::string aside = kFileName + ".damaged";
    bool moved = false;
    for (int number = 2; !(moved = Files::Rename(folder, kFileName, aside, Files::IfThere::Keep)) && errno == EEXIST;
         ++number)
        aside = fmt::format("{}.damaged{}", kFileName, number);
    if (moved) {
        s_setAsideCopy = Files::DataFolder() + '/' + aside;
    } else {
        s_keptBecause = fmt::format("the damaged {} is in the way", path);
        s_keptCode = errno;
        s_keptCause = Files::CauseOf(s_keptCode);
    }
    Log::Error("{} is damaged ({}); it is kept as {}", path, cause, moved ? s_setAsideCopy : path);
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
    s_holdsFolder = holdFolder;
    s_replaces = false;
    // A folder that cannot be held now is tried again at each save; one held elsewhere is read all the same.
    const std::optional<Files::Folder> folder = FolderToWrite();
    s_heldElsewhere = holdFolder && !folder && errno == EWOULDBLOCK;
    if (s_heldElsewhere)
        Log::Warning("{} is open in another game: nothing will be saved here", Files::DataFolder());

    const std::string path = FilePath();
    // A career that cannot be read is not known to be damaged, nor known to be absent: it stays where it is, and
    // nothing replaces it. Only a path that leads to nothing means that there is none yet, and then none that appears
    // later is replaced either.
    std::string failure;
    const Files::Folder from = folder.value_or(ByPath());
    s_turn = from.turn;
    const std::optional<std::string> text = Files::Read(from, kFileName, kMostCareerBytes, failure);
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
        s_replaces = true;
    } catch (const ContentError& error) {
        s_values.clear();
        // The game that holds the folder sets it aside, if it is still damaged when that one reads it.
        if (s_heldElsewhere)
            Log::Warning("{} is damaged ({})", path, error.what());
        else
            SetAside(from, path, error.what());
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
    const std::optional<Files::Folder> folder = FolderToWrite();
    if (!folder) {
        s_saveFailureCode = errno;
        s_saveFailure = Files::CauseOf(s_saveFailureCode);
        Log::Error("nothing was saved: {} cannot be held ({})", Files::DataFolder(), s_saveFailure);
        return false;
    }
    // What is in a folder taken since is not what was read.
    s_replaces &= folder->turn == s_turn;
    Json::Members document;
    for (const auto& [key, value] : s_values)
        document.emplace_back(key, std::visit([](const auto& typed) { return Json(typed); }, value.value));
    const Files::IfThere ifThere = s_replaces ? Files::IfThere::Replace : Files::IfThere::Keep;
    s_changed = !Files::WriteAtomically(*folder, kFileName, Json(std::move(document)).Dump(true), ifThere);
    if (!s_changed) {
        s_replaces = true;
        s_turn = folder->turn;
    }
    s_saveFailureCode = s_changed ? errno : 0;
    s_saveFailure = s_changed ? Files::CauseOf(s_saveFailureCode) : "";
    return !s_changed;
}

std::string Preferences::FilePath() {
    return Files::DataFolder() + '/' + kFileName;
}

std::optional<Files::Folder> Preferences::FolderForOtherFiles() {
    if (s_heldElsewhere) {
        errno = EWOULDBLOCK;
        return std::nullopt;
    }
    return FolderToWrite();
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
