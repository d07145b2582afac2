/*
 * Gives an identity its reflected fields and, when it is built with arguments, a session prefix
 * made unique by a new GUID.
 */
#include "framework/players/PlayerIdentity.h"

#include "engine/core/Guid.h"

namespace TQ_GameplayFramework {

void PlayerIdentity::Describe(TypeBuilder<PlayerIdentity>& type) {
    type.Name("TQ_GameplayFramework.PlayerIdentity");
    type.Field("playerName", &PlayerIdentity::m_playerName);
    type.Field("playerNumber", &PlayerIdentity::m_playerNumber);
    type.Field("isAI", &PlayerIdentity::m_isAI);
    type.Field("isRemote", &PlayerIdentity::m_isRemote);
    type.Field("isReplay", &PlayerIdentity::m_isReplay);
    type.Field("tempGUID", &PlayerIdentity::m_tempGUID);
}

// The prefix is built from the default name, since a derived constructor has not run yet: it is
// "PLAYER" followed by the GUID. It relies on m_playerName being declared before m_tempGUID.
PlayerIdentity::PlayerIdentity(std::size_t playerNumber, bool isAI, bool isRemote, bool isReplay)
    : m_playerNumber(static_cast<int>(playerNumber)), m_isAI(isAI), m_isRemote(isRemote), m_isReplay(isReplay),
      m_tempGUID(m_playerName + Guid::New().ToString()) {}

} // namespace TQ_GameplayFramework
