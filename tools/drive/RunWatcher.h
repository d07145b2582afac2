#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"

namespace TQ_SnowboardGame {
class SnowboardPawn;
}

/// Follows the first player's ride, for the fields of the state that describe one.
class RunWatcher : public Object {
public:
    /// After each frame.
    void Update();
    /// The fields are null outside a level.
    void Describe(Json& state) const;

private:
    void Follow(TQ_SnowboardGame::SnowboardPawn& pawn);

    ObjectId m_pawn;
    bool m_wasBailed = false;
    int m_bails = 0;
    int m_respawns = 0;
};
