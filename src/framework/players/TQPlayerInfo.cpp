#include "framework/players/TQPlayerInfo.h"

#include "engine/core/Guid.h"
#include "framework/session/TQWorldInfo.h"

namespace TQ_GameplayFramework {

void TQPlayerInfo::Describe(TypeBuilder<TQPlayerInfo>& type) {
    type.Name("TQ_GameplayFramework.TQPlayerInfo");
    type.Field("playerName", &TQPlayerInfo::m_playerName);
    type.Field("playerNumber", &TQPlayerInfo::m_playerNumber);
    type.Field("isAI", &TQPlayerInfo::m_isAI);
    type.Field("isRemote", &TQPlayerInfo::m_isRemote);
    type.Field("isReplay", &TQPlayerInfo::m_isReplay);
    type.Field("tempGUID", &TQPlayerInfo::m_tempGUID);
}

TQPlayerInfo::TQPlayerInfo(std::string_view, bool isAI, bool isRemote, bool isReplay,
                           std::shared_ptr<TQPlayerProfile> profile)
    : m_playerNumber(static_cast<int>(TQWorldInfo::Instance()->GetLocalPlayers().size())), m_isAI(isAI),
      m_isRemote(isRemote), m_isReplay(isReplay), m_tempGUID(m_playerName + Guid::New().ToString()),
      m_savedProfile(isAI || isRemote ? nullptr : std::move(profile)) {}

} // namespace TQ_GameplayFramework
