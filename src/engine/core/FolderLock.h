#pragma once

#include <string>
#include <vector>

#include "engine/core/Files.h"

namespace Files {

/// A folder inside a held one, by its path relative to it, that the holder writes into as well, so that taking the
/// held one clears its drafts too; and where an older writer named its drafts otherwise, which of its names are those.
struct DraftFolder {
    std::string path;
    DraftTest isOlderDraft;
};

/// How holding a folder went, where it could be made, opened and locked.
enum class Hold {
    Kept,          ///< it was held already, and the path still names it
    Taken,         ///< it is held from now on: the first time, or the path has come to name another folder
    HeldElsewhere, ///< another process holds it
};

/// What taking a folder does where its path names none.
enum class IfMissing {
    Make, ///< makes it, as `mkdir -p` would, for a folder that the holder names itself
    /// For a folder that a link leads to, whose path could come to lead through another link meanwhile, and for a
    /// reader, which makes nothing.
    Fail,
};

/// An advisory lock on one folder at a time, on the folder itself, made if need be: no file beside it, which could be
/// deleted, swapped or made unopenable, stands in for it. The lock is taken without waiting, and tried again a few
/// times within some milliseconds for a holder that lets go at once. It counts only while the path names the folder
/// that was locked: that is checked after locking and at every call, and a folder that the path has left is let go of
/// for the one that is there now, once that is taken; a path that comes back to the folder held finds it kept. Taking a
/// folder makes the folders inside it that it is given, and holds them with it; it removes the drafts that a crash of
/// its last holder left in it and in them (see RemoveDrafts). A link on the way to one of those is not followed, since
/// what it leads to is not the held folder's. The kernel lets go of the
/// lock when the process ends, however it ends, so the lock of a program that died keeps nobody out; a program that
/// this one starts does not inherit it. Two locks of one process on the same folder shut each other out, as two games
/// would.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { LetGo(); }

    /// Holds the folder at `path`, letting go of the one held before once it is taken. Taking it clears the drafts in
    /// it and in `foldersWithDrafts`, which it makes as it makes the folder, or else holds where they are there. A
    /// failure where it cannot be made, opened or locked.
    Result<Hold> Take(const std::string& path, const std::vector<DraftFolder>& foldersWithDrafts = {},
                      IfMissing ifMissing = IfMissing::Make);
    void LetGo();
    /// The folder held now, open, with the folders inside it that are held with it, so that what is written in it goes
    /// there and nowhere else, wherever its path leads by then; none, without a descriptor or a turn, while no folder
    /// is held. Its turn tells it from every folder taken before or since by any lock of the program, and from itself
    /// once let go of and taken again, when another program may have written there meanwhile.
    Folder Held() const;
    /// Whether the folder at the path is the one held, or one inside it that is held with it.
    bool Holds(const std::string& path) const;

private:
    Result<Hold> TryOnce(const std::string& path, const std::vector<DraftFolder>& foldersWithDrafts,
                         IfMissing ifMissing);

    std::vector<int> m_inside; ///< the folders inside it that were given and could be held, held as it is
    std::string m_path;
    int m_descriptor = -1;
    int m_turn = 0; ///< of the folder held, which no other taking of a folder shares
};

} // namespace Files
