/*
 * Computes the totals and unlocked counts that progress figures are made of. Nearly all go through
 * Count, which walks a definition list anew on each call, so no total has to be refreshed after an
 * unlock. Tracks are judged against the profile passed in, while riders, outfits and boards are
 * asked without one. The "ForProgress" pairs use the same filter on both sides, which keeps the
 * earned number from exceeding its total.
 */
#include "gamedata/SnowboardGameDatabase.h"

namespace TQ_SnowboardGame {
namespace {

/// Adds up what `worth` gives for each definition; a flag counts as one.
template <class Definition, class Worth>
int Count(const std::vector<Definition>& definitions, Worth worth) {
    // std::invoke lets callers pass a lambda, a function or a pointer to a member function. Each
    // result is converted to int before it is added, so flags, sizes and subtotals can all be
    // summed.
    int total = 0;
    for (const Definition& definition : definitions)
        total += static_cast<int>(std::invoke(worth, definition));
    return total;
}

template <class Definition>
bool MustBeEarned(const Definition& definition) {
    return definition.unlockType != Definition::eUnlockType::free;
}

// Calls IsUnlocked without a profile, so it serves riders and boards; the track counts spell out
// the same test with their profile.
template <class Definition>
bool HasBeenEarned(const Definition& definition) {
    return MustBeEarned(definition) && definition.IsUnlocked();
}

// A locked rider adds nothing, whatever its outfits say. For an unlocked rider with one default
// outfit, one earned and one still locked, the result is 2 with includeDefault and 1 without.
int CountUnlockedOutfits(const SnowboardCharacterDefinition& rider, bool includeDefault) {
    if (!rider.IsUnlocked())
        return 0;
    int unlocked = 0;
    for (int index = 0; index < std::ssize(rider.outfits); ++index) {
        if ((includeDefault || !rider.outfits[index].isDefaultUnlocked) && rider.IsOutfitUnlocked(index))
            ++unlocked;
    }
    return unlocked;
}

} // namespace

int SnowboardGameDatabase::GetLevelCount() const {
    return static_cast<int>(LevelDefinitions.size());
}

int SnowboardGameDatabase::GetLevelCountOfGametype(eSnowboardGameMode mode) const {
    return Count(LevelDefinitions, [mode](const auto& level) { return level.type == mode; });
}

int SnowboardGameDatabase::GetLevelCountForProgress() const {
    return Count(LevelDefinitions, MustBeEarned<SnowboardLevelDefinition>);
}

int SnowboardGameDatabase::GetUnlockedLevelCount(TQPlayerProfile* profile) const {
    return Count(LevelDefinitions, [&](const auto& level) { return level.IsUnlocked(profile); });
}

int SnowboardGameDatabase::GetUnlockedLevelCountOfGametype(TQPlayerProfile* profile, eSnowboardGameMode mode) const {
    return Count(LevelDefinitions, [&](const auto& level) { return level.type == mode && level.IsUnlocked(profile); });
}

// Same count as the call below, with the arguments in the opposite order.
int SnowboardGameDatabase::GetModeLevelUnlockCount(eSnowboardGameMode mode, TQPlayerProfile* profile) const {
    return GetUnlockedLevelCountOfGametype(profile, mode);
}

int SnowboardGameDatabase::GetUnlockedLevelCountForProgress(TQPlayerProfile* profile) const {
    return Count(LevelDefinitions, [&](const auto& level) { return MustBeEarned(level) && level.IsUnlocked(profile); });
}

int SnowboardGameDatabase::GetCharacterUnlockTypeCount(SnowboardCharacterDefinition::eUnlockType type) const {
    return Count(CharacterDefinitions, [type](const auto& rider) { return rider.unlockType == type; });
}

int SnowboardGameDatabase::GetCharacterCountForProgress() const {
    return Count(CharacterDefinitions, MustBeEarned<SnowboardCharacterDefinition>);
}

int SnowboardGameDatabase::GetUnlockedCharacterCount() const {
    return Count(CharacterDefinitions, &SnowboardCharacterDefinition::IsUnlocked);
}

int SnowboardGameDatabase::GetUnlockedCharacterCountForProgress() const {
    return Count(CharacterDefinitions, HasBeenEarned<SnowboardCharacterDefinition>);
}

int SnowboardGameDatabase::GetOutfitCount() const {
    return Count(CharacterDefinitions, [](const auto& rider) { return rider.outfits.size(); });
}

int SnowboardGameDatabase::GetOutfitCountForProgress() const {
    return Count(CharacterDefinitions, [](const auto& rider) {
        // The inner Count gives a subtotal for one rider and the outer one adds them up: riders
        // with 2 and 3 outfits to earn make 5. Locked riders are included, so this is the full
        // total to reach.
        return Count(rider.outfits, [](const auto& outfit) { return !outfit.isDefaultUnlocked; });
    });
}

int SnowboardGameDatabase::GetUnlockedOutfitCount() const {
    return Count(CharacterDefinitions, [](const auto& rider) { return CountUnlockedOutfits(rider, true); });
}

int SnowboardGameDatabase::GetUnlockedOutfitCountForProgress() const {
    return Count(CharacterDefinitions, [](const auto& rider) { return CountUnlockedOutfits(rider, false); });
}

int SnowboardGameDatabase::GetBoardCountForProgress() const {
    return Count(BoardDefinitions, MustBeEarned<SnowboardBoardDefinition>);
}

int SnowboardGameDatabase::GetUnlockedBoardCount() const {
    return Count(BoardDefinitions, &SnowboardBoardDefinition::IsUnlocked);
}

int SnowboardGameDatabase::GetUnlockedBoardCountForProgress() const {
    return Count(BoardDefinitions, HasBeenEarned<SnowboardBoardDefinition>);
}

int SnowboardGameDatabase::GetTotalObjectiveCount() const {
    // Adds up each track's own number of goals, so a goal offered on three tracks counts three
    // times.
    return Count(LevelDefinitions, &SnowboardLevelDefinition::GetAchievementCount);
}

int SnowboardGameDatabase::GetTotalUnlockedObjectiveCount(TQPlayerProfile* profile) const {
    // Uses the same sum over tracks as GetTotalObjectiveCount, so the two can be shown as a pair.
    return Count(LevelDefinitions, [&](const auto& level) { return level.GetAchievementUnlockedCount(profile); });
}

int SnowboardGameDatabase::GetUnlockedAchievementCount(TQPlayerProfile* profile) const {
    // Concerns the game-wide list only; goals completed on tracks are counted by the method above.
    return AchievementDefinitions.CountUnlocked(profile);
}

} // namespace TQ_SnowboardGame
