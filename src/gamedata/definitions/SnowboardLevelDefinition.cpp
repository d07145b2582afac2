/*
 * Answers questions about one track from its own fields: its texts, its leaderboard, its game-mode
 * template, its objectives and whether it is open to a player. The texts are looked up under keys
 * built around localizationKey. Unlocking combines the purchases of the current profile with, for
 * one unlock type, the objectives done on the preceding track, which the game database finds by
 * order and type.
 */
#include "gamedata/definitions/SnowboardLevelDefinition.h"

#include "engine/core/Localization.h"
#include "framework/players/TQAchievement.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/definitions/MinimumScoreGoal.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/TQApplication.h"

namespace TQ_SnowboardGame {

// The names follow the enum by position, starting from -1, so "none" is -1 and "america" is 0. A
// region added to the enum needs its name at the same place here.
EnumNames DescribeEnum(SnowboardLevelDefinition::eLevelRegion) {
    return NamesInOrder({"none", "america", "asia", "europe", "canada", "japan", "switzerland", "doublediamond"}, -1);
}

EnumNames DescribeEnum(SnowboardLevelDefinition::eUnlockType) {
    return NamesInOrder({"free", "progress_or_purchased", "purchased"});
}

void SnowboardLevelDefinition::Describe(TypeBuilder<SnowboardLevelDefinition>& type) {
    using Self = SnowboardLevelDefinition;
    type.Name("TQ_SnowboardGame.SnowboardLevelDefinition");
    type.Field("id", &Self::id);
    type.Field("order", &Self::order);
    type.Field("price", &Self::price);
    type.Field("previousLevelAchievementCountToUnlock", &Self::previousLevelAchievementCountToUnlock);
    type.Field("unlockType", &Self::unlockType);
    type.Field("type", &Self::type);
    type.Field("gameplayType", &Self::gameplayType);
    type.Field("levelDifficulty", &Self::levelDifficulty);
    type.Field("localizationKey", &Self::localizationKey);
    type.Field("localyticName", &Self::localyticName);
    type.Field("isStockItem", &Self::isStockItem);
    type.Field("region", &Self::region);
    type.Field("sceneName", &Self::sceneName);
    type.Field("levelAchievements", &Self::levelAchievements);
    type.Field("iOSLeaderboardGCId", &Self::iOSLeaderboardGCId);
    type.Field("googleLeaderboardGCId", &Self::googleLeaderboardGCId);
    type.Field("amazonLeaderboardGCId", &Self::amazonLeaderboardGCId);
}

// Gives 1, 0 or -1 from two comparisons, where a plain subtraction could overflow for orders far
// apart. Orders 2 and 5 give 0 - 1 = -1. Equal orders give 0, so a sort is free to leave such
// tracks in either sequence.
int SnowboardLevelDefinition::SnowboardLevelDefinitionSorter::Compare(const SnowboardLevelDefinition& a,
                                                                      const SnowboardLevelDefinition& b) {
    return (a.order > b.order) - (a.order < b.order);
}

std::string SnowboardLevelDefinition::Name() const {
    return Localization::Text(fmt::format("track_select_{}_title", localizationKey));
}

std::string SnowboardLevelDefinition::MultiplayerName() const {
    return Localization::Text(fmt::format("mm_location_{}", localizationKey));
}

std::string SnowboardLevelDefinition::LeaderboardName() const {
    return Localization::Text(fmt::format("leaderboards_{}", localizationKey));
}

std::string SnowboardLevelDefinition::Description() const {
    return Localization::Text(fmt::format("track_select_{}_desc", localizationKey));
}

std::string SnowboardLevelDefinition::HowToUnlock() const {
    return Localization::Text(fmt::format("track_select_{}_unlock", localizationKey));
}

// The index counts from 0 but the keys count from 1, so index 0 reads the text that ends in
// "_task1".
std::string SnowboardLevelDefinition::GetAchievementDescription(int achievementIndex) const {
    Log::Info("{}", localizationKey);
    // Without a text of the track's own, the objective describes itself, which cannot drift from what it asks for.
    const std::string key = fmt::format("track_select_{}_task{}", localizationKey, achievementIndex + 1);
    const TQAchievement* objective = levelAchievements.At(achievementIndex);
    // A null objective cannot describe itself, so the lookup by key is then used even when no such
    // text exists.
    return objective && !Localization::Has(key) ? objective->GetAchievementLocalizedString() : Localization::Text(key);
}

// The result refers to a member, so it must not outlive this definition. Platforms other than iOS
// and Google Play get the Amazon id.
const std::string& SnowboardLevelDefinition::LeaderboardGCId() const {
    using TQPlugin::TQApplication;
    switch (TQApplication::Platform()) {
    case TQApplication::ePlatform::iOS: return iOSLeaderboardGCId;
    case TQApplication::ePlatform::GooglePlay: return googleLeaderboardGCId;
    default: return amazonLeaderboardGCId;
    }
}

// A mode without a case of its own, None included, is logged and falls back to the plain
// "SnowboardGame" template.
std::string SnowboardLevelDefinition::GameModePrefab() const {
    switch (type) {
    case eSnowboardGameMode::Freestyle: return "SnowboardFreestyleGame";
    case eSnowboardGameMode::BigAir: return "SnowboardBigAirGame";
    case eSnowboardGameMode::Halfpipe: return "SnowboardHalfpipeGame";
    case eSnowboardGameMode::Tutorial: return "SnowboardTutorialGame";
    case eSnowboardGameMode::Quickplay: return "SnowboardQuickplayGame";
    default: Log::Warning("INVALID GAME TYPE"); return "SnowboardGame";
    }
}

// An index without an objective, or a null profile, counts as not unlocked.
bool SnowboardLevelDefinition::IsAchievementUnlocked(int achievementIndex, TQPlayerProfile* profile) const {
    TQAchievement* objective = levelAchievements.At(achievementIndex);
    return objective && profile && objective->IsUnlocked(*profile);
}

// Takes the first goal in list order, not the lowest: goals of 5000 and then 2000 give 5000.
int SnowboardLevelDefinition::GetMinScore() const {
    for (const TQAchievement* objective : levelAchievements.All()) {
        if (const MinimumScoreGoal* goal = objective->GetComponent<MinimumScoreGoal>())
            return goal->MinimumScore();
    }
    return 0;
}

bool SnowboardLevelDefinition::IsUnlocked(TQPlayerProfile* profile) const {
    // Without a current profile nothing counts as owned, which leaves free tracks and those earned
    // by progress.
    const bool isOwned = CurrentProfile() && CurrentProfile()->LevelIsPurchased(id);
    switch (unlockType) {
    case eUnlockType::free: return true;
    case eUnlockType::purchased: return isOwned;
    // Ownership is tested first, so a bought track skips the progress check and the warning that
    // it logs for an order of 0.
    case eUnlockType::progress_or_purchased: return isOwned || IsUnlockedByProgress(profile);
    }
    // Reached only when unlockType holds a value outside the enum, since each named case returns
    // above. Such a track stays locked.
    Log::Warning("INVALID UNLOCK TYPE");
    return false;
}

// With the default count of 4, a track of order 3 opens once four objectives are done on the track
// of order 2 of the same type.
bool SnowboardLevelDefinition::IsUnlockedByProgress(TQPlayerProfile* profile) const {
    if (order <= 0) {
        Log::Warning("LOGIC ERROR HOW CAN THIS BE UNLOCKED THROUGH PROGRESS IF ITS ORDER IS ZERO.");
        return false;
    }
    const SnowboardLevelDefinition* previous =
        SnowboardGameDatabase::Instance()->GetOrderedLevelDefinition(order - 1, type);
    // When no preceding track is found, the track stays locked rather than opening by default.
    return previous && previous->GetAchievementUnlockedCount(profile) >= previousLevelAchievementCountToUnlock;
}

} // namespace TQ_SnowboardGame
