#pragma once

#include "engine/core/Reflection.h"
#include "gamedata/GameEnums.h"

namespace TQ_SnowboardGame {

/// What the player has bought for one rider.
class SnowboardCharacterProgress {
public:
    static void Describe(TypeBuilder<SnowboardCharacterProgress>& type);

    SnowboardCharacterProgress() = default;
    explicit SnowboardCharacterProgress(std::string_view id) : characterID(id) {}

    float GetUpgradeStat(eStatType stat) const;

    /// Outfit 0 comes with the rider, so unlocking it makes the rider owned.
    void SetOutfitUnlocked(int index);
    bool OwnsOutfit(int index) const;

    std::optional<std::string> characterID; ///< a stored record without one matches no rider
    int outfitIndex = 0;
    float balanceUpgradeStat = 0.0f;
    float speedUpgradeStat = 0.0f;
    float spinUpgradeStat = 0.0f;
    float jumpUpgradeStat = 0.0f;
    bool isPurchased = false;
    bool isSecondOutfitPurchased = false;
    bool isThirdOutfitPurchased = false;
    bool isFourthOutfitPurchased = false;
    bool isFifthOutfitPurchased = false;

    static constexpr int kMaxOutfits = 5;
};

} // namespace TQ_SnowboardGame
