#pragma once

#include <memory>

#include "framework/players/PlayerIdentity.h"

namespace TQ_GameplayFramework {

class TQPlayerProfile;

/// A player of the world, with the saved profile if it is a local human.
class TQPlayerInfo : public PlayerIdentity {
public:
    static void Describe(TypeBuilder<TQPlayerInfo>& type);

    TQPlayerInfo() = default;
    /// The name is left to derived classes, which take it from the profile.
    TQPlayerInfo(std::string_view playerName, bool isAI, bool isRemote, bool isReplay,
                 std::shared_ptr<TQPlayerProfile> profile);

    TQPlayerProfile* SavedProfile() const { return m_savedProfile.get(); }

private:
    std::shared_ptr<TQPlayerProfile> m_savedProfile;
};

} // namespace TQ_GameplayFramework
