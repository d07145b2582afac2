#pragma once

#include "gamedata/definitions/SnowboardOutfitDefinition.h"

namespace TQ_SnowboardGame {

/// One rider. Stats run from 0 to 1.
class SnowboardCharacterDefinition : public SnowboardDefinition {
public:
    enum class eUnlockType { free, purchased, all_others_unlocked };

    static constexpr char UNLOCK_ALL_CHARACTER_ACHIEVEMENT_NAME[] = "Achievement_Global_04_UnlockCharacters";

    static void Describe(TypeBuilder<SnowboardCharacterDefinition>& type);

    /// The rider's name in the current language.
    std::string LocalizedNameKey() const;
    std::string MeshPath() const;

    float GetDefaultStat(eStatType stat) const;
    float GetMaxStat(eStatType stat) const;
    /// Quick play gives every rider half of the upgrades.
    float GetStatQP(eStatType stat) const { return (GetDefaultStat(stat) + GetMaxStat(stat)) * 0.5f; }

    /// Whether quick play may pick the rider.
    bool IsAvailable() const { return HasReached(characterDifficulty); }
    bool IsUnlocked() const;
    /// The first outfit always is, even on a locked rider.
    bool IsOutfitUnlocked(int outfitIndex) const;

    std::string id = "DB_CHARACTER_";
    int order = 0;
    eUnlockType unlockType = eUnlockType::free;
    int price = 0; ///< EXP
    std::string nameKey;
    std::string descriptionKey;
    std::string prefabName;
    bool female = false;
    std::vector<SnowboardOutfitDefinition> outfits; ///< one to five
    float defaultSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float defaultSpin = 0.0f;
    float maxSpin = 0.0f;
    float defaultOllie = 0.0f;
    float maxOllie = 0.0f;
    float defaultBalance = 0.0f;
    float maxBalance = 0.0f;
    eDifficulty characterDifficulty = eDifficulty::easy;
    eSnowboardGameMode levelType = eSnowboardGameMode::None; ///< the kind of track that quick play picks the rider for
    float upgradeCostPercentage = 0.0f;                      ///< a factor: 1 is the full price
    std::string meshName = "brad_rig";
    std::vector<std::string> uiAnimation; ///< triggers that the character room plays in turn
    std::string localyticName;
    std::string leaderboardLocalizationKey;
    bool isStockItem = false;
};

EnumNames DescribeEnum(SnowboardCharacterDefinition::eUnlockType);

} // namespace TQ_SnowboardGame
