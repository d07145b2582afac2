#pragma once

#include <array>

#include "framework/network/MatchReferee.h"
#include "gamedata/GameEnums.h"

namespace TQ_SnowboardGame {

class SnowboardLevelDefinition;

/// Holds the other player of a match to what the content database has.
class SnowboardMatchReferee : public MatchReferee {
public:
    /// The modes in which a match can be ridden, in the order of the lobby's picker.
    static constexpr std::array kModes = {eSnowboardGameMode::Freestyle, eSnowboardGameMode::BigAir,
                                          eSnowboardGameMode::Halfpipe};

    /// The track of one of those modes that has exactly this scene, in either resolution; null when there is none.
    static const SnowboardLevelDefinition* FindTrack(std::string_view scene);

    /// Only a game such as the lobby itself would start.
    bool AllowsGame(const TQGameStartInfo& startInfo, const std::string& scene) const override;
    /// An unknown rider, board or outfit becomes the first.
    void Correct(TQPlayerInfo& player) const override;
};

} // namespace TQ_SnowboardGame
