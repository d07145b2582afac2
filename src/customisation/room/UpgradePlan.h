#pragma once

#include <cstdint>

#include "customisation/room/StatLevel.h"
#include "gamedata/GameEnums.h"

namespace TQ_SnowboardGame {
class SnowboardCharacterDefinition;
class SnowboardPlayerInfo;
struct CharacterRoomHandlerHelper;
} // namespace TQ_SnowboardGame

namespace TQ_SnowboardGame::UI {

/// The increase staged on each stat.
struct CharacterAddOn {
    float speedAddOn = 0.0f;
    float spinAddOn = 0.0f;
    float ollieAddOn = 0.0f;
    float balanceAddOn = 0.0f;
};

/// The stat steps that the player has picked and not yet paid for. The profile changes only in SaveUpgrade.
class UpgradePlan {
public:
    enum class Staging { Staged, Full, NotEnoughExp };

    /// The player must have a saved profile. The helper keeps the EXP that is staged.
    UpgradePlan(SnowboardPlayerInfo& player, CharacterRoomHandlerHelper& helper) : m_player(player), m_helper(helper) {}

    StatLevel Level(const SnowboardCharacterDefinition& rider, eStatType stat) const;
    int PendingTotal() const;
    /// The balance as it would be after a confirmation.
    std::int64_t BalanceLeft() const;
    bool CanDoMorePurchase(int amount) const { return BalanceLeft() >= amount; }

    Staging StageStep(const SnowboardCharacterDefinition& rider, eStatType stat);
    /// Starts from the add-ons that the helper holds.
    void TakeLastAddOns();
    void CancelUpgrade();
    /// Writes the stats and takes the EXP, which it gives.
    int SaveUpgrade(const SnowboardCharacterDefinition& rider);

    /// True the first time that the rider's first stat above 0.3 is this one, on this installation.
    bool ClaimReview(const SnowboardCharacterDefinition& rider) const;

private:
    SnowboardPlayerInfo& m_player;
    CharacterRoomHandlerHelper& m_helper;
    CharacterAddOn upgradeAdon;
};

} // namespace TQ_SnowboardGame::UI
