#pragma once

#include <string>

#include "engine/core/Reflection.h"

namespace TQ_GameplayFramework {

/// Who a player is, for the whole run. Its described fields are what a peer is told.
class PlayerIdentity : public Object {
public:
    static constexpr std::string_view DEFAULT_PLAYERNAME = "PLAYER";

    static void Describe(TypeBuilder<PlayerIdentity>& type);

    /// A derived class with fields of its own overrides this with the same line.
    virtual RecordRef Record() const { return RecordOf(*this); }

    virtual std::string GetName() const { return m_playerName; }
    virtual void SetName(const std::string& /*name*/) {}
    std::string ToString() const { return GetName(); }

    /// Goes in front of the names of the player's session objects.
    const std::string& TempGUID() const { return m_tempGUID; }
    int GetPlayerNumber() const { return m_playerNumber; }

    bool IsAI() const { return m_isAI; }
    bool IsHuman() const { return !m_isAI; }
    bool IsRemote() const { return m_isRemote; }
    bool IsLocal() const { return !m_isRemote; }
    bool IsLocalHuman() const { return IsLocal() && IsHuman(); }
    bool IsReplay() const { return m_isReplay; }
    /// The player's objects follow records, from a peer or from a recording.
    bool IsDrivenFromElsewhere() const { return m_isRemote || m_isReplay; }
    void SetIsReplay(bool isReplay) { m_isReplay = isReplay; }
    void SetRemote() { m_isRemote = true; }
    void SetLocal() { m_isRemote = false; }

protected:
    PlayerIdentity() = default;
    PlayerIdentity(std::size_t playerNumber, bool isAI, bool isRemote, bool isReplay);

    std::string m_playerName{DEFAULT_PLAYERNAME};

private:
    int m_playerNumber = 0;
    bool m_isAI = false;
    bool m_isRemote = false;
    bool m_isReplay = false;
    std::string m_tempGUID;
};

} // namespace TQ_GameplayFramework
