#pragma once

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace TQ_GameplayFramework {

/// The players of a run, in the order in which they joined.
template <class PlayerInfo>
class PlayerRoster {
public:
    using PlayerList = std::vector<std::shared_ptr<PlayerInfo>>;

    /// The class built for players who join over the network. Only a true subclass is accepted.
    static void SetDetfaultPlayerType(const Type& type) {
        const Type& base = TypeOf<PlayerInfo>();
        if (&type != &base && type.IsA(base))
            s_defaultPlayerInfoType = &type;
        else
            Log::Error("Error: Attempt to set default player type failed. Specified type is not a subclass of {}",
                       base.Name());
    }
    static const Type& DefaultPlayerInfoType() {
        return s_defaultPlayerInfoType ? *s_defaultPlayerInfoType : TypeOf<PlayerInfo>();
    }

    void AddPlayer(std::shared_ptr<PlayerInfo> player) { m_players.push_back(std::move(player)); }
    void RemoveRemotePlayers() { m_players = GetLocalPlayers(); }
    void RemovePlayer(const std::shared_ptr<PlayerInfo>& player) {
        if (const auto found = std::ranges::find(m_players, player); found != m_players.end())
            m_players.erase(found);
    }

    /// The first player, whose profile the menus and the session read; null when there is none.
    PlayerInfo* GetMainPlayer() const { return m_players.empty() ? nullptr : m_players.front().get(); }
    PlayerList GetPlayers() const { return m_players; }
    PlayerList GetLocalPlayers() const {
        PlayerList local = m_players;
        std::erase_if(local, [](const auto& player) { return !player || player->IsRemote(); });
        return local;
    }

private:
    static inline const Type* s_defaultPlayerInfoType = nullptr;

    PlayerList m_players;
};

} // namespace TQ_GameplayFramework
