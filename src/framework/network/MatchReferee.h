#pragma once

#include <string>

namespace TQ_GameplayFramework {

class TQPlayerInfo;
struct TQGameStartInfo;

/// Checks what the other player of a match says against what this game really has.
class MatchReferee {
public:
    virtual ~MatchReferee() = default;

    /// Whether the host may make this game load that scene and play that game in it.
    virtual bool AllowsGame(const TQGameStartInfo& startInfo, const std::string& scene) const = 0;
    /// Replaces whatever the player has chosen that does not exist here.
    virtual void Correct(TQPlayerInfo& player) const = 0;
};

} // namespace TQ_GameplayFramework
