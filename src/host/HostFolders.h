#pragma once

#include <string>
#include <vector>

#include "engine/core/FolderLock.h"

/// The folders of the data folder that the host's services write into, beside the career and only while the game holds
/// the data folder.
namespace HostFolders {

inline const std::string kGamesService = "games-service";
inline const std::string kSavedGames = kGamesService + "/slots";
inline const std::string kPublisher = "publisher";

/// These folders, for the lock on the data folder to clear of the drafts that a crash left, as it clears the data
/// folder itself.
std::vector<Files::DraftFolder> WithDrafts();

} // namespace HostFolders
