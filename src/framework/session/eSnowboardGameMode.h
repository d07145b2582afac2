/*
 * Names the game modes; NamesInOrder matches names by position, so both lists must keep the same
 * order and length.
 */
#pragma once

#include "engine/core/Type.h"

namespace TQ_SnowboardGame {

enum class eSnowboardGameMode { Freestyle, BigAir, Halfpipe, Any, Multiplayer, Tutorial, None, Quickplay };

inline EnumNames DescribeEnum(eSnowboardGameMode) {
    return NamesInOrder({"Freestyle", "BigAir", "Halfpipe", "Any", "Multiplayer", "Tutorial", "None", "Quickplay"});
}

} // namespace TQ_SnowboardGame
