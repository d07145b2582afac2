/*
 * Answers for one rider record: localized name, mesh path, starting and maximum stats, and whether
 * the rider or an outfit is unlocked. Stats and paths come from the record's own fields, while
 * lock state combines its unlockType with the current profile. A rider of the all_others_unlocked
 * kind also depends on the whole rider list in the database, so IsUnlocked and
 * AreAllOthersUnlocked call each other.
 */
#include "gamedata/definitions/SnowboardCharacterDefinition.h"

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"

namespace TQ_SnowboardGame {
namespace {

using eUnlockType = SnowboardCharacterDefinition::eUnlockType;

// Riders of the all_others_unlocked kind are skipped before IsUnlocked is called on them. Without
// that test the rider being asked about would ask about itself again and the recursion would never
// end. It also means that two such riders do not block each other. An empty list counts as all
// unlocked.
bool AreAllOthersUnlocked() {
    return std::ranges::all_of(SnowboardGameDatabase::Instance()->CharacterDefinitions, [](const auto& rider) {
        return rider.unlockType == eUnlockType::all_others_unlocked || rider.IsUnlocked();
    });
}

} // namespace

// Matched by position, so a new enumerator needs its name at the same place in this list.
EnumNames DescribeEnum(eUnlockType) {
    return NamesInOrder({"free", "purchased", "all_others_unlocked"});
}

void SnowboardCharacterDefinition::Describe(TypeBuilder<SnowboardCharacterDefinition>& type) {
    using Self = SnowboardCharacterDefinition;
    type.Name("TQ_SnowboardGame.SnowboardCharacterDefinition");
    type.Field("id", &Self::id);
    type.Field("order", &Self::order);
    type.Field("unlockType", &Self::unlockType);
    type.Field("price", &Self::price);
    type.Field("nameKey", &Self::nameKey);
    type.Field("descriptionKey", &Self::descriptionKey);
    type.Field("prefabName", &Self::prefabName);
    type.Field("female", &Self::female);
    type.Field("outfits", &Self::outfits);
    type.Field("defaultSpeed", &Self::defaultSpeed);
    type.Field("maxSpeed", &Self::maxSpeed);
    type.Field("defaultSpin", &Self::defaultSpin);
    type.Field("maxSpin", &Self::maxSpin);
    type.Field("defaultOllie", &Self::defaultOllie);
    type.Field("maxOllie", &Self::maxOllie);
    type.Field("defaultBalance", &Self::defaultBalance);
    type.Field("maxBalance", &Self::maxBalance);
    type.Field("characterDifficulty", &Self::characterDifficulty);
    type.Field("levelType", &Self::levelType);
    type.Field("upgradeCostPercentage", &Self::upgradeCostPercentage);
    type.Field("meshName", &Self::meshName);
    type.Field("uiAnimation", &Self::uiAnimation);
    type.Field("localyticName", &Self::localyticName);
    type.Field("leaderboardLocalizationKey", &Self::leaderboardLocalizationKey);
    type.Field("isStockItem", &Self::isStockItem);
}

std::string SnowboardCharacterDefinition::LocalizedNameKey() const {
    return Localization::Text(nameKey);
}

std::string SnowboardCharacterDefinition::MeshPath() const {
    return "Meshes/Characters/" + meshName;
}

float SnowboardCharacterDefinition::GetDefaultStat(eStatType stat) const {
    switch (stat) {
    case eStatType::speed: return defaultSpeed;
    case eStatType::balance: return defaultBalance;
    // The air stat is kept in the ollie fields, here and in GetMaxStat, so both ends of the range
    // describe the same ability.
    case eStatType::air: return defaultOllie;
    case eStatType::spin: return defaultSpin;
    default: return 0.0f;
    }
}

float SnowboardCharacterDefinition::GetMaxStat(eStatType stat) const {
    switch (stat) {
    case eStatType::speed: return maxSpeed;
    case eStatType::balance: return maxBalance;
    case eStatType::air: return maxOllie;
    case eStatType::spin: return maxSpin;
    default: return 0.0f;
    }
}

bool SnowboardCharacterDefinition::IsUnlocked() const {
    // May be null. Each use below tests it first, and a free rider does not need it.
    SnowboardPlayerProfile* profile = CurrentProfile();
    switch (unlockType) {
    case eUnlockType::free: return true;
    case eUnlockType::purchased: return profile && profile->GetCharacterProgress(id).isPurchased;
    case eUnlockType::all_others_unlocked:
        // The recorded achievement is enough and spares the walk through the list. Otherwise the
        // other riders are checked directly, which also works without a profile, though then it
        // succeeds only if each of them is free.
        return (profile && profile->GetIsAchievementUnlocked(UNLOCK_ALL_CHARACTER_ACHIEVEMENT_NAME)) ||
               AreAllOthersUnlocked();
    }
    // Not reached for the three known kinds, since each returns above; an unknown value leaves the
    // rider locked.
    Log::Error("Unknown unlock type!");
    return false;
}

bool SnowboardCharacterDefinition::IsOutfitUnlocked(int outfitIndex) const {
    // The upper bound is the progress record's limit, not the number of outfits this rider has.
    // With a limit of n, indices 0 to n - 1 pass.
    if (outfitIndex < 0 || outfitIndex >= SnowboardCharacterProgress::kMaxOutfits) {
        Log::Warning("INVALID OUTFIT ID FOR THIS CHARACTER!");
        return false;
    }
    SnowboardPlayerProfile* profile = CurrentProfile();
    // Index 0 is decided before the profile is consulted, so it holds without one; other outfits
    // need a profile that owns them.
    return outfitIndex == 0 || (profile && profile->GetCharacterProgress(id).OwnsOutfit(outfitIndex));
}

} // namespace TQ_SnowboardGame
