/*
 * Turns a board record into what screens and gameplay ask for: text keys, localized text, asset
 * paths, stat boosts and whether the player owns it. Describe binds the fields to names for the
 * reflection layer, and the other methods compute their answers from those fields on each call.
 * Ownership is not stored in the record but asked of the current profile.
 */
#include "gamedata/definitions/SnowboardBoardDefinition.h"

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"

namespace TQ_SnowboardGame {

EnumNames DescribeEnum(SnowboardBoardDefinition::eUnlockType) {
    // The names are matched by position, so they have to follow the order of the enumerators.
    return NamesInOrder({"free", "purchased"});
}

void SnowboardBoardDefinition::Describe(TypeBuilder<SnowboardBoardDefinition>& type) {
    using Self = SnowboardBoardDefinition;
    type.Name("TQ_SnowboardGame.SnowboardBoardDefinition");
    // Each string repeats the member's name but is not checked against it, so renaming a member
    // does not rename the field.
    type.Field("id", &Self::id);
    type.Field("order", &Self::order);
    type.Field("price", &Self::price);
    type.Field("unlockType", &Self::unlockType);
    type.Field("localizationKeyIndex", &Self::localizationKeyIndex);
    type.Field("boostSpeed", &Self::boostSpeed);
    type.Field("boostOllie", &Self::boostOllie);
    type.Field("boostSpin", &Self::boostSpin);
    type.Field("boostBalance", &Self::boostBalance);
    type.Field("boardMeshNameUI", &Self::boardMeshNameUI);
    type.Field("maleBoardMeshNameGame", &Self::maleBoardMeshNameGame);
    type.Field("femaleBoardMeshNameGame", &Self::femaleBoardMeshNameGame);
    type.Field("localyticName", &Self::localyticName);
    type.Field("isStockItem", &Self::isStockItem);
}

std::string SnowboardBoardDefinition::NameKey() const {
    // The index, not the id, selects the text: 3 gives "customization_select_board3_title".
    return fmt::format("customization_select_board{}_title", localizationKeyIndex);
}

std::string SnowboardBoardDefinition::Name() const {
    return Localization::Text(NameKey());
}

std::string SnowboardBoardDefinition::DescriptionKey() const {
    return fmt::format("customization_select_board{}_desc", localizationKeyIndex);
}

std::string SnowboardBoardDefinition::Description() const {
    return Localization::Text(DescriptionKey());
}

std::string SnowboardBoardDefinition::HowToUnlockKey() const {
    return fmt::format("customization_select_board{}_unlock", localizationKeyIndex);
}

std::string SnowboardBoardDefinition::HowToUnlock() const {
    const std::string key = HowToUnlockKey();
    // A board without an unlock text of its own falls back to the one shared by all boards.
    return Localization::Text(Localization::Has(key) ? key : "customization_select_board_unlock");
}

std::string SnowboardBoardDefinition::MeshPathUI() const {
    return "Meshes/Boards/UI/" + boardMeshNameUI;
}

std::string SnowboardBoardDefinition::GetMeshPathGame(bool female) const {
    // The parentheses are required, because + binds tighter than ?: and would otherwise take the
    // bool as its operand.
    return "Meshes/Boards/Game/" + (female ? femaleBoardMeshNameGame : maleBoardMeshNameGame);
}

std::string SnowboardBoardDefinition::TexturePath() const {
    return "Textures/Boards/" + id;
}

float SnowboardBoardDefinition::GetStatBoost(eStatType stat) const {
    switch (stat) {
    case eStatType::speed: return boostSpeed;
    case eStatType::balance: return boostBalance;
    // Air is the stat that the ollie boost feeds.
    case eStatType::air: return boostOllie;
    case eStatType::spin: return boostSpin;
    // A stat that boards do not affect gets 0, which changes nothing when added.
    default: return 0.0f;
    }
}

bool SnowboardBoardDefinition::IsUnlocked() const {
    switch (unlockType) {
    case eUnlockType::free: return true;
    // The null test comes first, so without a profile a purchasable board counts as locked.
    case eUnlockType::purchased: return CurrentProfile() && CurrentProfile()->BoardIsPurchased(id);
    }
    // Both enumerators return above, so this is reached just for a value outside the enum; the
    // board then stays locked.
    Log::Warning("Unknown board unlock type.");
    return false;
}

} // namespace TQ_SnowboardGame
