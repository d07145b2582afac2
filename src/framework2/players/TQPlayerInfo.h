#pragma once

#include <memory>

#include "framework/players/PlayerIdentity.h"
#include "framework2/Shared.h"

namespace TQGameplay {

class TQPlayerProfile;

/// A player of the world, with the saved profile if it is a local human.
class TQPlayerInfo : public Shared::PlayerIdentity {
public:
    static void Describe(TypeBuilder<TQPlayerInfo>& type);

    TQPlayerInfo() = default;
    /// A game that names its players derives a class that keeps the name.
    TQPlayerInfo(std::string_view playerName, bool isAI, bool isRemote, bool isReplay,
                 std::shared_ptr<TQPlayerProfile> profile);

    TQPlayerProfile* SavedProfile() const { return m_savedProfile.get(); }

private:
    std::shared_ptr<TQPlayerProfile> m_savedProfile;
};

} // namespace TQGameplay
