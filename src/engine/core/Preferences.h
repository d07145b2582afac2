#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FolderLock.h"

/// Typed values kept in one file of the data folder: whole numbers within an int, other numbers within a float, and
/// texts. A value of any other kind in the file, a value that the file holds wrongly (see Json::ReadWhatItCan), and a
/// value read as another type than the file gives it, each cost only themselves: they are set aside. The getter gives
/// the fallback and the next save leaves the value out. A value read with what was wrong in it replaced, and a key
/// given twice, of which the later value is read, are mended. Reading never writes: a copy of the file as it was read,
/// which still holds all of it, is kept in the same folder by Load, for what it could not read as it was, and for what
/// was found since by KeepWhatWasRead, or else by the next Save before it writes.
namespace Preferences {

/// What the owner of the file decides about it.
struct Policy {
    std::string fileName = "preferences.json";
    std::size_t mostBytes = 256 << 20; ///< a file beyond this is not read, nor written
    /// Copies of what was read that are kept beside the file; once there are as many, the oldest is replaced.
    int mostCopies = 5;
    /// Damaged files set aside whole, which are never replaced: once there are as many, a damaged file stays where it
    /// is, and nothing is saved over it.
    int mostDamagedCopies = 100;
    /// The folders inside the data folder that a game writes into beside the file, cleared of drafts as it is.
    std::vector<Files::DraftFolder> foldersWithDrafts;
};

/// Why reading or saving failed, as the file functions tell it.
using Failure = Files::Failure;

/// What a reader of a stored text could not use as it was.
struct SetAside {
    std::string part;       ///< within the text, such as "levelProgresses/highScore"; empty for the text as a whole
    std::string why;        ///< for the log
    bool isAtBound = false; ///< it was beyond what it may be, and is read as the nearest that it may be
    bool isMended = false;  ///< it is read, with what was wrong in it replaced, or the later of two that were given
};
/// Gives what it could not use of the text.
using TextReader = std::function<std::vector<SetAside>(const std::string& text)>;

/// Reads the file, forgetting what was in memory, under `policy`, or the policy of the last Load where none is given.
/// A damaged file is set aside whole, under another name, unless another game holds the folder, which sets it aside if
/// it finds it damaged; such a game writes no copy of what it reads. One that cannot be read, or is no regular file, is
/// left where it is, and Save then refuses to replace it; only where nothing is there does it start empty. A game holds
/// the data folder first, for as long as it runs, and the folder that a file which is a link leads to: a second game on
/// either then never saves, so that it cannot write an older career over what the first one saves. A folder that
/// cannot be held then, such as one that is a file, is tried again at each save. What is read and written in the folder
/// held goes there wherever its path leads.
void Load(bool holdFolder = false, const std::optional<Policy>& policy = std::nullopt);
/// Writes the file if anything has changed. On failure the old file stays, the cause is logged, and the next Save tries
/// again. A game saves only into the folders that it holds, so a save fails with EWOULDBLOCK where another process has
/// taken one, and never waits for it, and with Files::kNotHeld where the file comes to lead out of them as it is
/// written. Where no career was read, a career that has come there since is never replaced: the save fails with EEXIST,
/// and so does every later one while it is there.
bool Save();
/// Where the values are kept.
std::string FilePath();
/// Where a game writes `name`, one of the player's other files in the data folder such as records and saved games, so
/// that it goes where the career goes: into the data folder that it holds, held again as Save holds it, and never into
/// a folder that another game holds. Where the name leads elsewhere through a link, as a career may, the folder that it
/// leads to is held as well, as the folder of a linked career is. Nothing where it may not write there: another process
/// holds a folder, or held it as Load asked for it, or it cannot be held; the failure says which. A process that holds
/// no folder has the data folder by its path. It makes the folders that the name needs in the data folder: a reader
/// calls ReadFile instead.
Files::Result<Files::Folder> FolderFor(const std::string& name);
/// Reads `name`, one of the player's other files, from where FolderFor would have it written, or by its path where
/// this game may not write there, and makes nothing: no folder, nor a copy.
Files::Result<std::string> ReadFile(const std::string& name, std::size_t mostBytes);
/// Where a game sets aside, or keeps a copy of, what ReadFile last read of `name`: the folder that FolderFor gives,
/// only where it is the one that the name was read from. A folder that a link repointed since has come to lead to holds
/// none of it, and fails with Files::kNotHeld.
Files::Result<Files::Folder> FolderReadFrom(const std::string& name);
/// The one way that a game writes one of the player's files whole, the career that Save writes among them: into the
/// folder that FolderFor gives, as `ifThere` asks, except that a file there in another folder than the one that the
/// name was last read from or written into since Load, which a link repointed while the game runs has come to lead to,
/// is never replaced: that fails with EEXIST, and a write succeeds there only where none is there. A name first met by
/// the write is written as asked. A failure is logged, but where another game shut this one out, as Load told.
Files::Result<> WriteFile(const std::string& name, std::string_view bytes,
                          Files::IfThere ifThere = Files::IfThere::Replace);
/// The one way that a game adds to one of the player's other files that grows, such as a journal: at the end of the
/// file in the folder that FolderFor gives, as Files::Append adds. Where the bytes would take it past `mostBytes`, it
/// first becomes `name` + ".old", replacing the one before, as WriteFile would replace a file: in another folder than
/// the one that the name was last read from or written into, the one before is kept, and that fails with EEXIST.
/// Bytes beyond `mostBytes` are never added: EFBIG. A failure is not logged.
Files::Result<> AppendFile(const std::string& name, std::string_view bytes, std::size_t mostBytes);
/// Why Load could not read the file that is there; nothing is saved while it is set.
const std::optional<Failure>& ReadFailure();
/// True when another process held the data folder, or the folder that the file leads to, as Load asked for it.
/// Nothing is saved then.
bool IsHeldElsewhere();
/// Why the last Save failed; none once one has succeeded.
const std::optional<Failure>& SaveFailure();

/// What of the file has been left out since Load: keys, and the parts that readers of texts named. None when the
/// whole file was set aside as damaged.
const std::vector<std::string>& SetAsideParts();
/// What readers of texts have put at the nearest value that it may be since Load.
const std::vector<std::string>& PutAtBoundParts();
/// What was read since Load with something in it replaced, or given twice.
const std::vector<std::string>& MendedParts();
/// Once anything has been set aside, put at its bound or mended, and kept (see above), where what was read is: a copy
/// of the file, or the damaged file under its new name. Empty until then, while the file itself still holds all of it,
/// and where no copy could be made; nothing is then saved over the file.
const std::string& SetAsideCopy();
/// True while something found since Load is still to be kept by the next Save, which will lose it otherwise: where
/// what was read is kept is not known until then.
bool IsCopyDue();
/// Keeps what was read, as the next Save would (see above), once anything of it has been noted: for the owner of the
/// file to call once it has read what it reads at its start, so that it can be told where that is kept.
void KeepWhatWasRead();

bool Has(std::string_view key);
/// The keys that begin so, in order.
std::vector<std::string> KeysStartingWith(std::string_view prefix);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// Hands the text under the key to `read`, unless there is none, and sets aside what it could not use: a part as a
/// part of the key ("KEY/part"), the text as a whole as the key, which is then left out. False where there was no text.
bool ReadText(std::string_view key, const TextReader& read);
/// Leaves out a value that its reader cannot use though it is of the kind that it reads (a month 13, say): one that
/// the file held is set aside and told as a value of another kind is.
void LeaveOut(std::string_view key, std::string_view why);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);
void RemoveAll();

} // namespace Preferences
