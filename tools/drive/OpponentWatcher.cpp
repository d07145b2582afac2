/*
 * Measures how far the opponent travels and how often it jumps further than its speed explains.
 * Update compares each frame with the last one, and Describe reports the sums, or nulls while
 * there is no opponent.
 */
#include "drive/OpponentWatcher.h"

#include "engine/physics/RigidBody.h"
#include "framework/players/TQController.h"
#include "framework/players/TQPlayerInfo.h"
#include "framework/players/TQPlayerState.h"
#include "riding/SnowboardPawn.h"
#include "scoring/session/SnowboardGame.h"

using namespace TQ_SnowboardGame;

namespace {

/// Metres that a rider may move in a frame beyond what its speed explains.
constexpr float kVisibleJump = 0.5f;

// The last of at least two controllers counts as the opponent. The cast gives null when it has no
// pawn or another kind.
SnowboardPawn* Opponent() {
    const SnowboardGame* game = SnowboardGame::Active();
    if (!game || game->Controllers().size() < 2)
        return nullptr;
    return dynamic_cast<SnowboardPawn*>(game->Controllers().back()->Pawn());
}

} // namespace

void OpponentWatcher::Update() {
    SnowboardPawn* pawn = Opponent();
    if (!pawn)
        return;
    const Vector3 position = pawn->GetTransform().Position();
    // A new pawn starts from zero, at its present position, so its first step is 0 and not the way
    // from the old pawn.
    if (pawn->Id() != m_pawn) {
        *this = {};
        m_pawn = pawn->Id();
        m_position = position;
    }
    const float speed = Length(pawn->Body().Velocity());
    const float step = Distance(position, m_position);
    m_travelled += step;
    // The faster of the two speeds counts, so hard braking is no jump. At 20 m/s and a step of
    // 0.02 s, up to 0.9 m passes.
    m_jumps += step > std::max(speed, m_speed) * Time::kPhysicsStep + kVisibleJump;
    m_position = position;
    m_speed = speed;
}

void OpponentWatcher::Describe(Json& state) const {
    const SnowboardPawn* pawn = Opponent();
    state["opponentScore"] = pawn ? Json(pawn->Controller()->PlayerState()->Score) : Json();
    state["opponentMetres"] = pawn ? Json(m_travelled) : Json();
    state["opponentJumps"] = pawn ? Json(m_jumps) : Json();
}
