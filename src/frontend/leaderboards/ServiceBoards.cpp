/*
 * Tells whether the games service can be used, and reads from the settings the ids of the two
 * boards that have no track.
 */
#include "frontend/leaderboards/ServiceBoards.h"

#include "engine/core/Settings.h"
#include "platform/games/TQGameNetwork.h"
#include "ui/Services.h"

namespace TQ_SnowboardGame::UI::ServiceBoards {

bool AreAvailable() {
    return Services::GameNetwork() && Services::GameNetwork()->IsImplemented();
}

std::string CareerId() {
    return Settings::Get("careerLeaderboard").AsString();
}

std::string BestComboId() {
    return Settings::Get("bestComboLeaderboard").AsString();
}

} // namespace TQ_SnowboardGame::UI::ServiceBoards
