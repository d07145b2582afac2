/*
 * Tells who has authority over a player and sets a pawn's velocity, accepting null for either.
 */
#include "framework/players/PawnBody.h"

#include "engine/physics/RigidBody.h"
#include "framework/players/PlayerIdentity.h"

namespace TQ_GameplayFramework {

eNetworkAuthority AuthorityOf(const PlayerIdentity* player) {
    // No player counts as Owner.
    return player && player->IsDrivenFromElsewhere() ? eNetworkAuthority::SimulatedProxy : eNetworkAuthority::Owner;
}

void SetBodyVelocity(const Component* pawn, Vector3 velocity) {
    // A pawn without a RigidBody is left alone.
    if (RigidBody* body = pawn ? pawn->GetComponent<RigidBody>() : nullptr)
        body->SetVelocity(velocity);
}

} // namespace TQ_GameplayFramework
