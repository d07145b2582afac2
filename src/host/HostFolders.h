#pragma once

#include <string>

#include "engine/core/FileLock.h"

/// The folders of the data folder that the host's services write into, beside the career and only while the game holds
/// the data folder.
namespace HostFolders {

inline const std::string kGamesService = "games-service";
inline const std::string kSavedGames = kGamesService + "/slots";
inline const std::string kPublisher = "publisher";

/// Has taking the data folder clear these of the drafts that a crash left, as it clears the data folder itself. Called
/// before the folder is first held.
inline void ClearDraftsOnTaking() {
    Files::SetFoldersWithDrafts({kGamesService, kSavedGames, kPublisher});
}

} // namespace HostFolders
