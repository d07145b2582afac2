/*
 * Builds an outfit's display texts and its texture path. The texts depend on localizationKey and
 * the path on id, so changing one leaves the other as it was.
 */
#include "gamedata/definitions/SnowboardOutfitDefinition.h"

#include <fmt/core.h>

#include "engine/core/Localization.h"

namespace TQ_SnowboardGame {

void SnowboardOutfitDefinition::Describe(TypeBuilder<SnowboardOutfitDefinition>& type) {
    using Self = SnowboardOutfitDefinition;
    type.Name("TQ_SnowboardGame.SnowboardOutfitDefinition");
    type.Field("id", &Self::id);
    type.Field("price", &Self::price);
    type.Field("localizationKey", &Self::localizationKey);
    type.Field("isDefaultUnlocked", &Self::isDefaultUnlocked);
    type.Field("localyticName", &Self::localyticName);
    type.Field("isStockItem", &Self::isStockItem);
}

// A localizationKey of "red" reads the text "char_selection_outfit_red_title".
std::string SnowboardOutfitDefinition::Name() const {
    return Localization::Text(fmt::format("char_selection_outfit_{}_title", localizationKey));
}

std::string SnowboardOutfitDefinition::Description() const {
    return Localization::Text(fmt::format("char_selection_outfit_{}_desc", localizationKey));
}

std::string SnowboardOutfitDefinition::Color() const {
    return Localization::Text(fmt::format("char_selection_outfit_{}_color", localizationKey));
}

// An id of "DB_OUTFIT_1" gives "Textures/Characters/DB_OUTFIT_1", without an extension. Changing
// an id therefore also changes which texture is asked for.
std::string SnowboardOutfitDefinition::TexturePath() const {
    return "Textures/Characters/" + id;
}

} // namespace TQ_SnowboardGame
