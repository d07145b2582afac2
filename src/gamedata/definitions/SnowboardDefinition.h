#pragma once

#include "engine/core/Reflection.h"
#include "gamedata/GameEnums.h"

namespace TQ_SnowboardGame {

class SnowboardPlayerProfile;

/// Base of the content database's records. The database hands them out as constants, so their fields are public.
class SnowboardDefinition {
public:
    /// The main player's profile, which decides what is unlocked. Without one, only what is free is.
    static SnowboardPlayerProfile* CurrentProfile();

protected:
    SnowboardDefinition() = default;

    /// Whether the main player has come far enough for quick play to offer something that hard.
    static bool HasReached(eDifficulty difficulty);
};

} // namespace TQ_SnowboardGame
