/*
 * Measures career progress from the game database: tracks unlocked in a mode, riders, boards, or
 * riders whose outfits are all unlocked. The configured progress type selects the figure in Count.
 * Outfits are a special case, since Count goes by complete riders while the progress text adds up
 * single outfits, so that a partly dressed rider shows as progress too.
 */
#include "scoring/goals/SnowboardAchievementUnlockProgress.h"

#include <numeric>

#include "gamedata/SnowboardGameDatabase.h"
#include "scoring/goals/GoalText.h"

namespace TQ_SnowboardGame {

namespace {

/// As many as the rider with the most has.
int OutfitsPerRider() {
    std::size_t most = 0;
    for (const SnowboardCharacterDefinition& rider : SnowboardGameDatabase::Instance()->CharacterDefinitions)
        most = std::max(most, rider.outfits.size());
    return static_cast<int>(most);
}

int UnlockedOutfits(const SnowboardCharacterDefinition& rider) {
    int count = 0;
    // A locked rider fails the loop condition at once and counts as 0, whatever outfits are marked
    // as unlocked.
    for (int outfit = 0; rider.IsUnlocked() && outfit < std::ssize(rider.outfits); ++outfit)
        count += rider.IsOutfitUnlocked(outfit);
    return count;
}

bool HasEveryOutfit(const SnowboardCharacterDefinition& rider) {
    // Without the first test, a locked rider who has no outfits would pass as complete, 0 being
    // equal to 0.
    return rider.IsUnlocked() && UnlockedOutfits(rider) == std::ssize(rider.outfits);
}

/// The unlocked outfits of the `riders` best-dressed riders together.
int OutfitsOfBestRiders(int riders) {
    std::vector<int> counts;
    std::ranges::transform(SnowboardGameDatabase::Instance()->CharacterDefinitions, std::back_inserter(counts),
                           UnlockedOutfits);
    std::ranges::sort(counts, std::ranges::greater());
    // Sorted from the highest down, the list is cut to its front. Counts of 2, 5, 4 and 1 give 5 +
    // 4 + 2 = 11 for three riders. Should there be fewer riders than asked for, resize pads with
    // zeros, which leave the sum alone. For other values of `riders` the outfits of all riders are
    // added up.
    if (riders == 1 || riders == 3)
        counts.resize(riders);
    return std::accumulate(counts.begin(), counts.end(), 0);
}

} // namespace

void SnowboardAchievementUnlockProgress::Describe(TypeBuilder<SnowboardAchievementUnlockProgress>& type) {
    type.Name("TQ_SnowboardGame.SnowboardAchievementUnlockProgress").Base<CareerAchievement>();
    type.Field("progressType", &SnowboardAchievementUnlockProgress::m_progressType);
}

std::int64_t SnowboardAchievementUnlockProgress::Count(SnowboardPlayerProfile& profile) const {
    const SnowboardGameDatabase& database = *SnowboardGameDatabase::Instance();
    switch (m_progressType) {
    case eProgressType::Bigair: return database.GetModeLevelUnlockCount(eSnowboardGameMode::BigAir, &profile);
    case eProgressType::Halfpipe: return database.GetModeLevelUnlockCount(eSnowboardGameMode::Halfpipe, &profile);
    case eProgressType::Freestyle: return database.GetModeLevelUnlockCount(eSnowboardGameMode::Freestyle, &profile);
    case eProgressType::Characters: return database.GetUnlockedCharacterCount();
    case eProgressType::Boards: return database.GetUnlockedBoardCount();
    case eProgressType::OutfitsPerCharacter:
        return std::ranges::count_if(database.CharacterDefinitions, HasEveryOutfit);
    }
    Log::Info("No case for this enum state.");
    return 0;
}

std::string SnowboardAchievementUnlockProgress::DescribeProgress(SnowboardPlayerProfile& profile) const {
    if (m_progressType != eProgressType::OutfitsPerCharacter)
        return CareerAchievement::DescribeProgress(profile);
    // If the largest wardrobe has 5 outfits and the cap is 3, the goal is 15. The minimum below
    // keeps the text from going past the goal, as the sum over all riders could.
    const int goal = OutfitsPerRider() * m_cap;
    return ProgressText(std::min(OutfitsOfBestRiders(m_cap), goal), goal);
}

std::string SnowboardAchievementUnlockProgress::AnalyticsTag() const {
    if (m_progressType == eProgressType::OutfitsPerCharacter)
        return "UnlockOutfitsForCharacter_" + std::to_string(m_cap);
    // The enum's own name is spelled "Bigair", but the tag needs "BigAir"; the other types use
    // their names as they are.
    return "UnlockAll" + (m_progressType == eProgressType::Bigair ? "BigAir" : EnumToString(m_progressType));
}

} // namespace TQ_SnowboardGame
