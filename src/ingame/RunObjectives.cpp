/*
 * Joins the active game's completed and still active objectives into one list, which holds the
 * game's own pointers.
 */
#include "ingame/RunObjectives.h"

#include "framework/players/TQAchievement.h"
#include "scoring/session/SnowboardGame.h"

namespace TQ_SnowboardGame::UI {

std::vector<TQAchievement*> RunObjectives() {
    const SnowboardGame* game = SnowboardGame::Active();
    // Three completed and none active gives an empty list, not three.
    if (!game || game->ActiveObjectives().empty())
        return {};
    std::vector<TQAchievement*> objectives(game->CompletedObjectives().begin(), game->CompletedObjectives().end());
    objectives.insert(objectives.end(), game->ActiveObjectives().begin(), game->ActiveObjectives().end());
    return objectives;
}

} // namespace TQ_SnowboardGame::UI
