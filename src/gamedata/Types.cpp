/*
 * Passes the level, player and race checkpoint types to RegisterTypes in a single call.
 */
#include "gamedata/Types.h"

#include "gamedata/SnowboardLevelInfo.h"
#include "gamedata/SnowboardPlayerInfo.h"
#include "gamedata/SnowboardRaceNodeManager.h"

void RegisterGameDataTypes() {
    using namespace TQ_SnowboardGame;
    RegisterTypes<SnowboardLevelInfo, SnowboardPlayerInfo, SnowboardRaceNodeManager>();
}
