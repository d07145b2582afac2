#pragma once

#include <string>
#include <vector>

#include "framework/session/TQGameResults.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame {

/// How one rider's run went.
struct SnowboardPlayerResults : TQPlayerResults {
    using TQPlayerResults::TQPlayerResults;

    /// The first player in `results` who is not remote; null when there is none, or no results.
    static SnowboardPlayerResults* Local(const TQGameResults* results);

    int tricksBailed() const { return numberOfTricks - tricksLanded; }

    std::int64_t bestCombo = 0; ///< the points of the best single trick
    int numberOfTricks = 0;
    int tricksLanded = 0;
    float longestGrab = 0.0f;  ///< seconds
    float longestAir = 0.0f;   ///< seconds
    float longestSlide = 0.0f; ///< metres
    bool expWasConsumed = false;
    std::vector<int> unlockedItems; ///< the indices of the letters picked up
    std::vector<std::string> unlockedObjectives;
    std::vector<std::string> unlockedAchievements;
    bool hasCompletedTrack = false;
    bool hasDisconnectedFromMultiplayerGame = false;
};

} // namespace TQ_SnowboardGame
