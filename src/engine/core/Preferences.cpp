#include "engine/core/Preferences.h"

#include <cerrno>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>
#include <variant>

#include "engine/core/FileLock.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace {

const std::string kFileName = "preferences.json";
/// Far more than the longest career: 160,000 keys take about 14 MiB.
constexpr std::size_t kMostCareerBytes = 256 << 20;

/// A whole number beyond the range of an int can only have been written by hand. It is kept as a 64-bit one, so that
/// saving leaves it unchanged, but no getter returns that: the caller's fallback applies.
using Value = std::variant<int, float, std::string, std::int64_t>;

std::map<std::string, Value, std::less<>> s_values;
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

Value ValueOf(const std::string& path, const std::string& key, const Json& value) {
    if (!value.IsInteger())
        return value.IsNumber() ? Value(value.AsFloat()) : value.AsString();
    const std::int64_t number = value.AsLong();
    if (std::in_range<int>(number))
        return static_cast<int>(number);
    Log::Warning("{}: {} is {}, beyond the range of an int; it is kept as it is, and read as missing", path, key,
                 number);
    return number;
}

void Parse(const std::string& path, std::string_view text) {
    const Json document = Json::Parse(text);
    if (!document.IsObject())
        throw ContentError("it is not a JSON object");
    for (const auto& [key, value] : document.Entries())
        s_values[key] = ValueOf(path, key, value);
}

/// Gives the file in the folder the first name of a damaged copy that is free.
void SetAside(const Files::Folder& folder, const std::string& path, std::string_view cause) {
    std::string aside = kFileName + ".damaged";
    bool moved = false;
    for (int number = 2; !(moved = Files::Rename(folder, kFileName, aside, Files::IfThere::Keep)) && errno == EEXIST;
         ++number)
        aside = fmt::format("{}.damaged{}", kFileName, number);
    if (!moved) {
        s_keptBecause = fmt::format("the damaged {} is in the way", path);
        s_keptCode = errno;
        s_keptCause = Files::CauseOf(s_keptCode);
    }
    Log::Error("{} is damaged ({}); it is kept as {}", path, cause, moved ? Files::DataFolder() + '/' + aside : path);
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = s_values.find(key);
    const T* value = found == s_values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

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

void Set(std::string_view key, Value value) {
    const auto [entry, added] = s_values.try_emplace(std::string(key));
    s_changed |= added || entry->second != value;
    entry->second = std::move(value);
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
        Parse(path, *text);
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
        document.emplace_back(key, std::visit([](const auto& typed) { return Json(typed); }, value));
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
