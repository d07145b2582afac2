/*
 * Gives scoring code a short way to the database's shared scoring definition.
 */
#pragma once

#include "gamedata/SnowboardGameDatabase.h"

namespace TQ_SnowboardGame {

inline const SnowboardScoringDefinition& ScoringTable() {
    return SnowboardGameDatabase::Instance()->ScoringDefinition;
}

} // namespace TQ_SnowboardGame
