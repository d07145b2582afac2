#pragma once

#include "gamedata/definitions/SnowboardDefinition.h"

namespace TQ_SnowboardGame {

/// One outfit of a rider.
class SnowboardOutfitDefinition : public SnowboardDefinition {
public:
    static void Describe(TypeBuilder<SnowboardOutfitDefinition>& type);

    // In the current language.
    std::string Name() const;
    std::string Description() const;
    std::string Color() const;

    std::string TexturePath() const;

    std::string id = "DB_OUTFIT_";  ///< also names its texture
    int price = 0;                  ///< EXP
    std::string localizationKey;    ///< the stem of its text keys
    bool isDefaultUnlocked = false; ///< comes with the rider, so it does not count towards completion
    std::string localyticName;
    bool isStockItem = false;
};

} // namespace TQ_SnowboardGame
