/*
 * Builds a player's identity from the count of the world's local players, so the world must
 * already exist, and keeps the saved profile for a local human only.
 */
#include "framework2/players/TQPlayerInfo.h"

#include "framework2/session/TQWorldInfo.h"

namespace TQGameplay {

void TQPlayerInfo::Describe(TypeBuilder<TQPlayerInfo>& type) {
    type.Name("TQGameplay.TQPlayerInfo").Base<PlayerIdentity>();
}

// The base is initialised first, so IsLocalHuman() can already be asked here.
TQPlayerInfo::TQPlayerInfo(std::string_view, bool isAI, bool isRemote, bool isReplay,
                           std::shared_ptr<TQPlayerProfile> profile)
    : PlayerIdentity(TQWorldInfo::Instance()->GetLocalPlayers().size(), isAI, isRemote, isReplay),
      m_savedProfile(IsLocalHuman() ? std::move(profile) : nullptr) {}

} // namespace TQGameplay
