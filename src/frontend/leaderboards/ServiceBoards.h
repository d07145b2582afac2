#pragma once

#include <string>

/// The games service's leaderboards. Where there is such a service, they take the place of the game's own.
namespace TQ_SnowboardGame::UI::ServiceBoards {

bool AreAvailable();
// A track's id is in its definition.
std::string CareerId();
std::string BestComboId();

} // namespace TQ_SnowboardGame::UI::ServiceBoards
