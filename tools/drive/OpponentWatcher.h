#pragma once

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

/// Follows the other rider of a match, as this game shows it.
class OpponentWatcher {
public:
    /// After each frame.
    void Update();
    void Describe(Json& state) const;

private:
    ObjectId m_pawn;
    Vector3 m_position;
    float m_speed = 0.0f;
    float m_travelled = 0.0f; ///< metres
    int m_jumps = 0;
};
