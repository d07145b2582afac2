#pragma once

#include <vector>

#include "gamedata/Namespace.h"

namespace TQ_GameplayFramework {
class TQAchievement;
}

namespace TQ_SnowboardGame::UI {

/// The objectives of the game being ridden: those done before it, then the rest. Empty when it had none left to meet.
std::vector<TQAchievement*> RunObjectives();

} // namespace TQ_SnowboardGame::UI
