#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"

/// Typed values kept in one file of the data folder: whole numbers within an int, other numbers within a float, and
/// texts. A value of any other kind in the file, the earlier of two under one key, and a value read as another type
/// than the file gives it, each cost only themselves: they are set aside. The getter gives the fallback, the next save
/// leaves the value out, and a copy of the file, which still holds it, is made first in the same folder.
namespace Preferences {

/// Reads the file, forgetting what was in memory. A damaged file is set aside whole, under another name, unless another
/// game holds the folder, which sets it aside if it finds it damaged; such a game writes no copy of what it reads. One
/// that cannot be read, or is no regular file, is left where it is, and Save then refuses to replace it; only where
/// nothing is there does it start empty. A game holds the data folder first, for as long as it runs: a second game on
/// the same folder then never saves, so that it cannot write an older career over what the first one saves. A folder
/// that cannot be held then, such as one that is a file, is tried again at each save. What is read and written in the
/// folder held goes there wherever its path leads.
void Load(bool holdFolder = false);
/// Writes the file if anything has changed. On failure the old file stays, the cause is logged, and the next Save tries
/// again. A game saves only into the data folder that it holds, so a save fails with EWOULDBLOCK where another process
/// has taken it, and never waits for it. Where no career was read, a career that has come there since is never
/// replaced: the save fails with EEXIST, and so does every later one while it is there.
bool Save();
/// Where the values are kept.
std::string FilePath();
/// Where a game writes the player's other files, such as records and saved games, so that they go where the career
/// goes: into the data folder that it holds, held again as Save holds it, and never into a folder that another game
/// holds. Nothing, with errno set, where it may not write there: EWOULDBLOCK where another process holds the folder, or
/// held it as Load asked for it. A process that holds no folder has the data folder by its path.
std::optional<Files::Folder> FolderForOtherFiles();
/// Why Load could not read the file that is there, as the system put it; empty when it could, or there was none.
/// Nothing is saved while it is set.
const std::string& ReadFailure();
/// The errno of that cause (Files::kNotRegularFile for a career that is no regular file); 0 when there is none.
int ReadFailureCode();
/// True when another process held the data folder as Load asked for it. Nothing is saved then.
bool IsHeldElsewhere();
/// Why the last Save failed, as the system put it; empty once one has succeeded.
const std::string& SaveFailure();
/// The errno of that cause (Files::kNotRegularFile where the career is no regular file); 0 once a Save has succeeded.
int SaveFailureCode();

/// What of the file has been set aside since Load: keys, and the parts that readers of values named. None when the
/// whole file was set aside as damaged.
const std::vector<std::string>& SetAsideParts();
/// Once anything has been set aside since Load, where it is kept: a copy of the file made before the first of it was,
/// or the damaged file under its new name. Empty until then, and where no copy could be made; nothing is then saved
/// over the file.
const std::string& SetAsideCopy();
/// For the reader of a stored value that could use only part of it: `part` names what it left out, and `why` says
/// why, for the log. That part is set aside as a value is.
void NoteSetAside(std::string_view part, std::string_view why);

bool Has(std::string_view key);
/// The keys that begin so, in order.
std::vector<std::string> KeysStartingWith(std::string_view prefix);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);
void RemoveAll();

} // namespace Preferences
