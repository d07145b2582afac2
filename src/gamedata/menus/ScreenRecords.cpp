/*
 * Prices stat upgrades and picks the newly unlocked track's record for the current game mode.
 */
#include "gamedata/menus/ScreenRecords.h"

#include "engine/core/Log.h"
#include "gamedata/SnowboardConst.h"

namespace TQ_SnowboardGame {
namespace {

/// A step costs more in each third of a stat's range.
float BaseUpgradePrice(int percent) {
    // Both bounds are inclusive: 34 costs 250 and 35 costs 500, while 67 costs 500 and 68 costs
    // 750.
    if (percent <= 34)
        return 250.0f;
    return percent <= 67 ? 500.0f : 750.0f;
}

} // namespace

int CharacterRoomHandlerHelper::StatUpgradeCost(int percent, float characterUpgradePercentage) {
    // The cast drops the fraction: 250 * 1.25 = 312.5 becomes 312.
    return static_cast<int>(BaseUpgradePrice(percent) * characterUpgradePercentage);
}

int CharacterRoomHandlerHelper::StatUpgradeCost(float value, float maxValue, float characterUpgradePercentage) {
    // A maximum of 0 or less counts as fully reached, which avoids the division and gives the top
    // price.
    const float reached = maxValue > 0.0f ? Clamp01(value / maxValue) : 1.0f;
    return StatUpgradeCost(RoundToInt(reached * 100.0f), characterUpgradePercentage);
}

// Returns a reference so that callers can assign through it. Modes without a case share the
// freestyle record.
std::string& TrackSelectionHandlerHelper::NEW_UNLOCKED_TRACK() {
    switch (SnowboardConst::GAME_MODE) {
    case eSnowboardGameMode::Freestyle: return freestyleUnlockedTrack;
    case eSnowboardGameMode::BigAir: return bigairUnlockedTrack;
    case eSnowboardGameMode::Halfpipe: return halfpipeUnlockedTrack;
    default: Log::Warning("INVALID GAME MODE"); return freestyleUnlockedTrack;
    }
}

} // namespace TQ_SnowboardGame
