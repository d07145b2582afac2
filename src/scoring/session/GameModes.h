#pragma once

#include "scoring/session/SnowboardGame.h"

namespace TQ_SnowboardGame {

// The three career modes play by the same rules; their templates and their tracks tell them apart.

class SnowboardFreestyleGame : public SnowboardGame {
public:
    static void Describe(TypeBuilder<SnowboardFreestyleGame>& type);
};

class SnowboardHalfpipeGame : public SnowboardGame {
public:
    static void Describe(TypeBuilder<SnowboardHalfpipeGame>& type);
};

class SnowboardBigAirGame : public SnowboardGame {
public:
    static void Describe(TypeBuilder<SnowboardBigAirGame>& type);
};

/// Rides for the objectives of the profile's current event, and ends the moment that the last is met. There is no
/// replay: the results open over the level.
class SnowboardQuickPlayGame : public SnowboardGame {
public:
    static void Describe(TypeBuilder<SnowboardQuickPlayGame>& type);

    void EndGame() override;
    bool GameSupportsNativeAchievements() const override { return false; }

protected:
    std::vector<TQAchievement*> GetGameModeAchievements(const SnowboardPlayerProfile& profile) const override;
};

} // namespace TQ_SnowboardGame
