#pragma once

#include <string>
#include <vector>

#include "engine/core/Files.h"

namespace Files {

/// How holding a folder went.
enum class Hold {
    Kept,          ///< it was held already, and the path still names it
    Taken,         ///< it is held from now on: the first time, or the path has come to name another folder
    HeldElsewhere, ///< another process holds it
    Failed,        ///< it cannot be made, opened or locked; errno says why
};

/// Holds an advisory lock on the folder itself, made if need be, for the rest of the process: no file beside it, which
/// could be deleted, swapped or made unopenable, stands in for it. The lock is taken without waiting, and tried again a
/// few times within some milliseconds for a holder that lets go at once. It counts only while the path names the folder
/// that was locked: that is checked after locking and at every call, and a folder that the path has left is let go of
/// for the one that is there now, once that is taken; a path that comes back to the folder held finds it kept. Taking a
/// folder removes the drafts that a crash of its last holder left in it, and in the folders named by
/// SetFoldersWithDrafts (see RemoveDrafts). The kernel lets go of the
/// lock when the process ends, however it ends, so the lock of a program that died keeps nobody out; a program that
/// this one starts does not inherit it. One folder is held at a time: holding another lets go of the first.
Hold HoldFolder(const std::string& path);
/// The folder held now, open, so that what is written in it goes there and nowhere else, wherever its path leads by
/// then; none, without a descriptor or a turn, while no folder is held. Its turn tells a folder taken later from it.
Folder HeldFolder();
/// The folders inside a held one, by paths relative to it, that its holder writes into as well, so that taking it
/// clears their drafts too. A link among them is not followed: what it leads to is not the held folder's. Others, such
/// as a server's folder in there, which is written beside the game, are left as they are.
void SetFoldersWithDrafts(std::vector<std::string> inside);

} // namespace Files
