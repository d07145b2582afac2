#pragma once

#include "framework/level/TQSpawnInfo.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame {

// Each gives the default spawn when the level has no point to offer. Among equally good starts the last one wins.

TQSpawnInfo FindSinglePlayerStart();
/// The host's rider takes the first side on both machines.
TQSpawnInfo FindMatchStart(bool isHostsRider);
/// The nearest point if the rider is within its reach; otherwise the nearest that is further up the mountain.
TQSpawnInfo FindRespawnNear(Vector3 position);

} // namespace TQ_SnowboardGame
