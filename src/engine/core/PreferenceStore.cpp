#include "engine/core/PreferenceStore.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/core/FileCopies.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace {

using Files::FailureOf;
using Files::Result;
using Preferences::Failure;

/// The data folder by its path, for a process that holds none.
Files::Folder ByPath() {
    return {.path = Files::DataFolder()};
}

/// The kinds that the file holds: a whole number within an int, another number within a float, and a text.
std::optional<std::variant<int, float, std::string>> ValueOf(const Json& value) {
    if (value.IsInteger()) {
        const std::int64_t number = value.AsLong();
        return std::in_range<int>(number)
                   ? std::optional(std::variant<int, float, std::string>(static_cast<int>(number)))
                   : std::nullopt;
    }
    if (value.IsNumber()) {
        const double number = value.AsDouble();
        return std::abs(number) <= FLT_MAX
                   ? std::optional(std::variant<int, float, std::string>(static_cast<float>(number)))
                   : std::nullopt;
    }
    return value.IsString() ? std::optional(std::variant<int, float, std::string>(value.AsString())) : std::nullopt;
}

template <class T>
std::string_view KindOf() {
    return std::is_same_v<T, int> ? "a whole number" : std::is_same_v<T, float> ? "a number" : "a text";
}

} // namespace

void PreferenceStore::Load(bool holdFolder, const Preferences::Policy& policy) {
    m_policy = policy;
    m_values.clear();
    m_isChanged = false;
    m_saveFailure = {};
    m_setAside.clear();
    m_putAtBound.clear();
    m_mended.clear();
    m_noted.clear();
    m_copy.clear();
    m_holdsFolder = holdFolder;
    m_file = MakesIt{};
    m_writtenFolders.clear();
    m_fileTurns.clear();
    // A folder that cannot be held now is tried again at each save; one held elsewhere is read all the same.
    const Result<Files::Folder> writable = FolderToWrite();
    if (holdFolder && !writable && writable.Why().Code() == EWOULDBLOCK)
        m_file = ShutOut{};
    if (IsHeldElsewhere())
        Log::Warning("{} is open in another game: nothing will be saved here", FilePath());

    // A file that cannot be read is not known to be damaged, nor known to be absent: it stays where it is, and nothing
    // replaces it. Only a path that leads to nothing means that there is none yet, and then none that appears later is
    // replaced either.
    const Files::Folder from = writable.value_or(ByPath());
    m_fileTurns.insert_or_assign(m_policy.fileName, from.turn);
    const Result<std::string> text = Files::Read(from, m_policy.fileName, m_policy.mostBytes);
    if (!text && (text.Why().Code() == ENOENT || text.Why().Code() == ENOTDIR))
        return;
    if (!text) {
        // Told apart from a failed save, since no save is tried.
        if (IsHeldElsewhere())
            m_file = ShutOut{text.Why()};
        else
            Refuse({.reason = fmt::format("{} could not be read", FilePath()), .unread = text.Why()});
        Log::Error("{} cannot be read ({}); it is left as it is, and nothing will be saved over it", FilePath(),
                   text.Why().Words());
        return;
    }
    try {
        Parse(*text);
        // Unless reading it has refused it already, or another game holds it.
        if (std::holds_alternative<MakesIt>(m_file))
            m_file = ReplacesIt{};
        KeepWhatWasRead();
    } catch (const ContentError& error) {
        m_values.clear();
        // The game that holds the folder sets it aside, if it is still damaged when that one reads it.
        if (IsHeldElsewhere())
            Log::Warning("{} is damaged ({})", FilePath(), error.what());
        else
            SetDamagedFileAside(from, error.what());
    }
}

bool PreferenceStore::Save() {
    if (!m_isChanged)
        return true;
    if (IsHeldElsewhere())
        return false;
    // What a getter or a reader of a text found since Load is still in the file, which is about to lose it.
    KeepWhatWasRead();
    if (const Refuses* refusal = std::get_if<Refuses>(&m_file)) {
        Log::Error("nothing was saved: {}", refusal->reason);
        m_saveFailure = refusal->cause;
        return false;
    }
    Json::Members document;
    for (const auto& [key, entry] : m_values)
        document.emplace_back(key, std::visit([](const auto& typed) { return Json(typed); }, entry.value));
    // Where none was read, a career that has come since is kept.
    const Result<> saved =
        WriteFile(m_policy.fileName, Json(std::move(document)).Dump(true),
                  std::holds_alternative<ReplacesIt>(m_file) ? Files::IfThere::Replace : Files::IfThere::Keep);
    m_saveFailure = saved.Failed();
    if (saved) {
        m_isChanged = false;
        m_file = ReplacesIt{};
    }
    return saved.has_value();
}

std::string PreferenceStore::FilePath() const {
    return Files::DataFolder() + '/' + m_policy.fileName;
}

Result<Files::Folder> PreferenceStore::FolderFor(const std::string& name, Files::IfMissing ifMissing) {
    if (IsHeldElsewhere())
        return FailureOf(EWOULDBLOCK);
    Result<Files::Folder> writable = FolderToWrite(ifMissing);
    if (!writable || !m_holdsFolder)
        return writable;
    return HeldFor(name, ifMissing);
}

Result<std::string> PreferenceStore::ReadFile(const std::string& name, std::size_t mostBytes) {
    const Files::Folder folder = FolderFor(name, Files::IfMissing::Fail).value_or(ByPath());
    m_fileTurns.insert_or_assign(name, folder.turn);
    return Files::Read(folder, name, mostBytes);
}

Result<Files::Folder> PreferenceStore::FolderReadFrom(const std::string& name) {
    Result<Files::Folder> folder = FolderFor(name);
    if (folder && AsKnown(name, *folder, Files::IfThere::Replace) == Files::IfThere::Keep)
        return Files::FailureOf(Files::kNotHeld);
    return folder;
}

Result<> PreferenceStore::WriteFile(const std::string& name, std::string_view bytes, Files::IfThere ifThere) {
    const Result<Files::Folder> folder = FolderFor(name);
    if (!folder) {
        // A game that another one shuts out said so as it read the career.
        if (!IsHeldElsewhere())
            Log::Error("could not write {}/{}: {}", Files::DataFolder(), name, folder.Why().Words());
        return folder.Why();
    }
    Result<> written = Files::WriteAtomically(*folder, name, bytes, AsKnown(name, *folder, ifThere));
    if (written)
        m_fileTurns.insert_or_assign(name, folder->turn);
    return written;
}

/// Added to where the file is found, as a log is, so a file in another folder is added to as well; it is the file set
/// aside before it that is kept there (see AsKnown). Adding to a file there does not make it known: the one set aside
/// beside it is not this game's, however many lines it has added since.
Result<> PreferenceStore::AppendFile(const std::string& name, std::string_view bytes, std::size_t mostBytes) {
    if (bytes.size() > mostBytes)
        return FailureOf(EFBIG);
    const Result<Files::Folder> folder = FolderFor(name);
    if (!folder)
        return folder.Why();
    const Files::IfThere ifThere = AsKnown(name, *folder, Files::IfThere::Replace);
    Result<> appended = Files::Append(*folder, name, bytes, mostBytes);
    if (!appended && appended.Why().Code() == EFBIG) {
        const Result<> setAside = Files::Rename(*folder, name, name + ".old", ifThere);
        appended = setAside ? Files::Append(*folder, name, bytes, mostBytes) : setAside;
    }
    if (appended && ifThere == Files::IfThere::Replace)
        m_fileTurns.insert_or_assign(name, folder->turn);
    return appended;
}

/// Whatever its writer asks, a file that is there in another folder than the one that the name was last read from or
/// written into, which a link repointed while the game runs has come to lead to, is not the one that it knows, and
/// stays, as do the files set aside beside it: a name first met since Load is written as its writer asks, as at a
/// start.
Files::IfThere PreferenceStore::AsKnown(const std::string& name, const Files::Folder& folder,
                                        Files::IfThere ifThere) const {
    const auto known = m_fileTurns.find(name);
    return known != m_fileTurns.end() && known->second != folder.turn ? Files::IfThere::Keep : ifThere;
}

std::vector<std::string> PreferenceStore::KeysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (auto entry = m_values.lower_bound(prefix); entry != m_values.end() && entry->first.starts_with(prefix);
         ++entry)
        keys.push_back(entry->first);
    return keys;
}

template <class T>
T PreferenceStore::Get(std::string_view key, T fallback) {
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return fallback;
    if (const T* value = std::get_if<T>(&found->second.value))
        return *value;
    if (found->second.isAsRead) {
        const std::string_view kind =
            std::visit([]<class Held>(const Held&) { return KindOf<Held>(); }, found->second.value);
        Note(key, fmt::format("is {}, not {}", kind, KindOf<T>()));
        m_values.erase(found);
        m_isChanged = true;
    }
    return fallback;
}

template int PreferenceStore::Get(std::string_view, int);
template float PreferenceStore::Get(std::string_view, float);
template std::string PreferenceStore::Get(std::string_view, std::string);

bool PreferenceStore::ReadText(std::string_view key, const Preferences::TextReader& read) {
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return false;
    if (!std::holds_alternative<std::string>(found->second.value)) {
        Get<std::string>(key, {}); // which sets aside a value of another kind
        return false;
    }
    // The reader may change the values, and so this one.
    const std::string text = std::get<std::string>(found->second.value);
    for (const Preferences::SetAside& part : read(text)) {
        const Told told = part.isAtBound ? Told::AtBound : part.isMended ? Told::Mended : Told::SetAside;
        Note(part.part.empty() ? std::string(key) : fmt::format("{}/{}", key, part.part), part.why, told);
        if (part.part.empty() && told == Told::SetAside)
            Remove(key);
    }
    return true;
}

void PreferenceStore::LeaveOut(std::string_view key, std::string_view why) {
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return;
    if (found->second.isAsRead)
        Note(key, why);
    m_values.erase(found);
    m_isChanged = true;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto [entry, added] = m_values.try_emplace(std::string(key));
    m_isChanged |= added || entry->second.value != value;
    entry->second = {std::move(value)};
}

void PreferenceStore::Remove(std::string_view key) {
    if (const auto found = m_values.find(key); found != m_values.end()) {
        m_values.erase(found);
        m_isChanged = true;
    }
}

void PreferenceStore::RemoveAll() {
    m_isChanged |= !m_values.empty();
    m_values.clear();
}

/// A game writes only into the data folder that it holds, and reaches it through its descriptor, so that nothing goes
/// into another folder that the path comes to name meanwhile. One that it could not hold when it started, or that the
/// path no longer names, is taken now if it can be.
Result<Files::Folder> PreferenceStore::FolderToWrite(Files::IfMissing ifMissing) {
    if (!m_holdsFolder)
        return ByPath();
    const Result<Files::Hold> hold = m_dataFolder.Take(Files::DataFolder(), m_policy.foldersWithDrafts, ifMissing);
    if (!hold)
        return hold.Why();
    if (*hold == Files::Hold::HeldElsewhere)
        return FailureOf(EWOULDBLOCK);
    return HeldFor(m_policy.fileName, ifMissing);
}

/// The data folder held, with every folder held beside it, for a write of the name, which goes into any of them. Its
/// turn is that of the folder that the name leads to now, so that a file that a link has come to lead to elsewhere is
/// not taken for the one that was read.
Result<Files::Folder> PreferenceStore::HeldFor(const std::string& name, Files::IfMissing ifMissing) {
    const Result<int> turn = HoldWhereItLeads(m_dataFolder.Held(), name, ifMissing);
    if (!turn)
        return turn.Why();
    Files::Folder folder = Held();
    folder.turn = *turn;
    return folder;
}

Files::Folder PreferenceStore::Held() const {
    Files::Folder folder = m_dataFolder.Held();
    for (const auto& [name, lock] : m_writtenFolders) {
        const Files::Folder written = lock.Held();
        if (written.descriptor >= 0) {
            folder.alsoHeld.push_back(written.descriptor);
            folder.alsoHeld.insert(folder.alsoHeld.end(), written.alsoHeld.begin(), written.alsoHeld.end());
        }
    }
    return folder;
}

/// A file saves into the folder that it finally leads to, through a link at its name or at a folder on the way, which
/// another game may hold as its own data folder, or as the folder that one of its files leads to: every such folder but
/// the data folder itself is held too, each by one lock only. A link that leads nowhere is left to the write, which
/// says why. Gives the turn of the lock that holds the folder reached.
Result<int> PreferenceStore::HoldWhereItLeads(const Files::Folder& folder, const std::string& name,
                                              Files::IfMissing ifMissing) {
    // A folder of its own that the name needs is made first, so that it is held before anything is written into it.
    if (ifMissing == Files::IfMissing::Make)
        Files::MakeFoldersInside(folder, std::filesystem::path(name).parent_path());
    const Result<std::pair<std::string, std::string>> leadsTo = Files::LeadsTo(folder, name);
    Files::FolderLock& own = m_writtenFolders[name];
    const auto heldAlready = [&](const std::string& path) -> const Files::FolderLock* {
        if (m_dataFolder.Holds(path))
            return &m_dataFolder;
        for (const auto& [written, lock] : m_writtenFolders)
            if (&lock != &own && lock.Holds(path))
                return &lock;
        return nullptr;
    };
    // What leads nowhere now may lead back to the folder held: it stays held, with its turn.
    if (!leadsTo)
        return (own.Held().descriptor >= 0 ? own : m_dataFolder).Held().turn;
    if (const Files::FolderLock* holder = heldAlready(leadsTo->first)) {
        own.LetGo();
        return holder->Held().turn;
    }
    const Result<Files::Hold> hold = own.Take(leadsTo->first, {}, Files::IfMissing::Fail);
    if (!hold)
        return hold.Why();
    if (*hold == Files::Hold::HeldElsewhere)
        return FailureOf(EWOULDBLOCK);
    return own.Held().turn;
}

void PreferenceStore::Parse(std::string_view text) {
    std::vector<Json::Flaw> flaws;
    const Json document = Json::ReadWhatItCan(text, flaws);
    if (!document.IsObject())
        throw ContentError("it is not a JSON object");
    for (const Json::Flaw& flaw : flaws)
        Note(flaw.key, flaw.why, flaw.isLeftOut ? Told::SetAside : Told::Mended);
    for (const auto& [key, value] : document.Entries()) {
        if (std::optional<Value> held = ValueOf(value))
            m_values[key] = {std::move(*held), true};
        else
            Note(key, fmt::format("is {:.60}, which a career does not hold", value.Dump()));
    }
    // The next save leaves out what was set aside and writes what was mended, so that it is told only once.
    m_isChanged = !m_noted.empty();
}

/// Gives the file in the folder the first name of a damaged copy that is free: an earlier copy is never replaced, and
/// where every name is taken, or none can be made, the file stays where it is and nothing is saved over it.
void PreferenceStore::SetDamagedFileAside(const Files::Folder& folder, std::string_view cause) {
    const Result<std::string> aside =
        Files::SetAside(folder, m_policy.fileName, {".damaged", m_policy.mostDamagedCopies});
    if (aside)
        m_copy = Files::DataFolder() + '/' + *aside;
    else
        Refuse({.reason = fmt::format("the damaged {} is in the way", FilePath()), .cause = aside.Why()});
    Log::Error("{} is damaged ({}); it is kept as {}", FilePath(), cause, m_copy.empty() ? FilePath() : m_copy);
}

/// Only tells: what was read is kept before the next save can lose it (see KeepWhatWasRead). A part is told once, as
/// the gravest of what was found in it, whichever came first: as set aside where anything of it was (a field given
/// twice whose later value a slip cost), else as put at its bound where it was (one whose later value was beyond its
/// bound), else as mended.
void PreferenceStore::Note(std::string_view part, std::string_view why, Told told) {
    static constexpr std::string_view kDone[] = {"set aside", "put at its bound", "mended"};
    Log::Warning("{}: {} {}; it is {}, and what was read is kept in {}", FilePath(), part, why,
                 kDone[static_cast<int>(told)], m_copy.empty() ? FilePath() : m_copy);
    const auto toldIn = [this](Told as) -> std::vector<std::string>& {
        return as == Told::AtBound ? m_putAtBound : as == Told::Mended ? m_mended : m_setAside;
    };
    const auto [noted, isNew] = m_noted.try_emplace(std::string(part), told);
    if (!isNew && told >= noted->second)
        return;
    if (!isNew)
        std::erase(toldIn(noted->second), part);
    noted->second = told;
    toldIn(told).emplace_back(part);
}

/// Once for each reading, once anything of it is noted and before any of it can be lost: at the end of Load, where the
/// owner of the file has read it, and before a save. The file still holds all of it then, since a save keeps what has
/// not been set aside. Where no copy can be made, nothing is saved over the file, so that what was set aside stays in
/// it.
void PreferenceStore::KeepWhatWasRead() {
    if (m_noted.empty() || !m_copy.empty() || std::holds_alternative<Refuses>(m_file))
        return;
    const std::optional<Failure> failure = CopyWhatWasRead();
    // A game that another one shuts out saves nothing, so it loses nothing either.
    if (!failure || IsHeldElsewhere())
        return;
    const std::string copy = FilePath() + ".backup";
    Refuse({.reason = fmt::format("what was read of {} could not be kept as {}", FilePath(), copy), .cause = *failure});
    Log::Error("{} could not be kept as {}, so nothing will be saved over it", FilePath(), copy);
}

/// Only the folder that the file was read from or saved into gets the copy, and a game that another one shuts out makes
/// none, though it finds one that is there. A copy of the same text, which a reading that was not saved made, serves
/// again.
std::optional<Failure> PreferenceStore::CopyWhatWasRead() {
    const Result<Files::Folder> writable = IsHeldElsewhere() ? ByPath() : FolderToWrite();
    if (!writable)
        return writable.Why();
    const Files::Folder& folder = *writable;
    // A folder taken since holds no file of this reading, and is saved into only where it has none.
    if (AsKnown(m_policy.fileName, folder, Files::IfThere::Replace) == Files::IfThere::Keep)
        return std::nullopt;
    const Result<std::string> text = Files::Read(folder, m_policy.fileName, m_policy.mostBytes);
    if (!text)
        return text.Why().Code() == ENOENT ? std::nullopt : std::optional(text.Why());
    const Files::CopyNames names{".backup", m_policy.mostCopies};
    if (IsHeldElsewhere()) {
        const Result<Files::CopyName> found =
            Files::NameForCopy(folder, m_policy.fileName, *text, names, m_policy.mostBytes);
        if (found && found->holdsIt)
            m_copy = Files::DataFolder() + '/' + found->name;
        return std::nullopt;
    }
    const Result<std::string> copy = Files::KeepCopy(folder, m_policy.fileName, *text, names, m_policy.mostBytes);
    if (!copy)
        return copy.Why();
    m_copy = Files::DataFolder() + '/' + *copy;
    return std::nullopt;
}

const std::optional<Failure>& PreferenceStore::ReadFailure() const {
    static const std::optional<Failure> kRead;
    if (const ShutOut* shutOut = std::get_if<ShutOut>(&m_file))
        return shutOut->unread;
    const Refuses* refusal = std::get_if<Refuses>(&m_file);
    return refusal ? refusal->unread : kRead;
}

/// A refusal stands until the next Load. A game that is shut out saves nothing already, and of two refusals the first
/// says why nothing is saved.
void PreferenceStore::Refuse(Refuses refusal) {
    if (std::holds_alternative<MakesIt>(m_file) || std::holds_alternative<ReplacesIt>(m_file))
        m_file = std::move(refusal);
}
