/*
 * Builds a world player, numbering it and deciding whether it keeps a profile.
 */
#include "framework/players/TQPlayerInfo.h"

#include "framework/session/TQWorldInfo.h"

namespace TQ_GameplayFramework {

void TQPlayerInfo::Describe(TypeBuilder<TQPlayerInfo>& type) {
    type.Name("TQ_GameplayFramework.TQPlayerInfo").Base<PlayerIdentity>();
}

// Needs a world, whose count of local players becomes the number: 0 with none, 1 with one. A
// profile passed for an AI or remote player is dropped.
TQPlayerInfo::TQPlayerInfo(std::string_view, bool isAI, bool isRemote, bool isReplay,
                           std::shared_ptr<TQPlayerProfile> profile)
    : PlayerIdentity(TQWorldInfo::Instance()->GetLocalPlayers().size(), isAI, isRemote, isReplay),
      m_savedProfile(IsLocalHuman() ? std::move(profile) : nullptr) {}

} // namespace TQ_GameplayFramework
