/*
 * Holds one board's content fields with their defaults, and declares const queries that derive
 * keys, paths, boosts and lock state from them. The fields can be filled through Describe, and the
 * queries read them afresh, so nothing has to be refreshed after a change.
 */
#pragma once

#include "gamedata/definitions/SnowboardDefinition.h"

namespace TQ_SnowboardGame {

/// One board. Its boosts are added to the rider's stats.
class SnowboardBoardDefinition : public SnowboardDefinition {
public:
    enum class eUnlockType { free, purchased };

    static void Describe(TypeBuilder<SnowboardBoardDefinition>& type);

    std::string NameKey() const;
    std::string DescriptionKey() const;
    std::string HowToUnlockKey() const;
    // In the current language.
    std::string Name() const;
    std::string Description() const;
    std::string HowToUnlock() const;

    std::string MeshPathUI() const;
    std::string GetMeshPathGame(bool female) const;
    std::string TexturePath() const;

    float GetStatBoost(eStatType stat) const;
    bool IsUnlocked() const;

    // The default is a bare prefix; a record that kept it would ask for the texture
    // "Textures/Boards/DB_BOARD_".
    std::string id = "DB_BOARD_"; ///< also names its texture
    int order = 0;
    int price = 0; ///< EXP
    eUnlockType unlockType = eUnlockType::free;
    int localizationKeyIndex = 0;
    float boostSpeed = 0.0f;
    float boostOllie = 0.0f;
    float boostSpin = 0.0f;
    float boostBalance = 0.0f;
    std::string boardMeshNameUI = "snowboard_ui_regular";
    std::string maleBoardMeshNameGame = "snowboard_rigged";
    std::string femaleBoardMeshNameGame = "snowboard_rigged";
    std::string localyticName;
    bool isStockItem = false;
};

// The argument's value is ignored; its type alone picks the overload.
EnumNames DescribeEnum(SnowboardBoardDefinition::eUnlockType);

} // namespace TQ_SnowboardGame
