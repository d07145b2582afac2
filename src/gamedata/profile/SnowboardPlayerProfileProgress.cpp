/*
 * Answers and changes what the player has reached, bought and unlocked. Level and character
 * progress are records found by key and added on first use, so even a plain setter can make the
 * saved lists grow. Purchases, objectives and achievements are lists of identifiers in which
 * presence is the whole state. Objectives take a second path in quick play: the global game mode
 * decides whether the identifier list or the quick-play records are consulted, so the mode has to
 * be set before asking.
 */
#include "engine/core/Log.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"

namespace TQ_SnowboardGame {
namespace {

// Searches from the front, comparing the member that `id` points to, and gives null when nothing
// matches. The pointer is not const even though the list is, because a const unique_ptr still
// gives access to a mutable object.
template <class Record, class Id>
Record* FindRecord(const std::vector<std::unique_ptr<Record>>& records, Id Record::*id, std::string_view key) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return (*record).*id == key; });
    return found != records.end() ? found->get() : nullptr;
}

// The reference stays good when the list grows, since the vector moves only the unique_ptrs and
// not the records. The record's constructor has to store the key in the member that `id` names, or
// the next call would miss it and add another.
template <class Record, class Id>
Record& FindOrAddRecord(std::vector<std::unique_ptr<Record>>& records, Id Record::*id, std::string_view key) {
    Record* record = FindRecord(records, id, key);
    return record ? *record : *records.emplace_back(std::make_unique<Record>(key));
}

bool Holds(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Adding the same identifier twice leaves one entry, so callers need not check first.
void AddOnce(std::vector<std::string>& ids, std::string_view id) {
    if (!Holds(ids, id))
        ids.emplace_back(id);
}

bool IsQuickplay() {
    return SnowboardConst::GAME_MODE == eSnowboardGameMode::Quickplay;
}

} // namespace

SnowboardLevelProgress& SnowboardPlayerProfile::GetLevelProgress(std::string_view levelKey) {
    return FindOrAddRecord(levelProgresses, &SnowboardLevelProgress::ID, levelKey);
}

SnowboardLevelProgress& SnowboardPlayerProfile::AddNewLevelProgress(std::string_view levelKey) {
    // This has to come before the look-up below, which would itself add the record and make the
    // check true for every key. A duplicate is only logged: the caller gets the existing record
    // with its progress kept.
    if (LevelHasProgress(levelKey))
        Log::Error("Level progress already exists!");
    return GetLevelProgress(levelKey);
}

// Asks without adding, unlike GetLevelProgress, so it is the one to use when a level must not gain
// a record by being looked at.
bool SnowboardPlayerProfile::LevelHasProgress(std::string_view levelKey) const {
    return FindRecord(levelProgresses, &SnowboardLevelProgress::ID, levelKey) != nullptr;
}

SnowboardCharacterProgress& SnowboardPlayerProfile::GetCharacterProgress(std::string_view characterKey) {
    return FindOrAddRecord(characterProgresses, &SnowboardCharacterProgress::characterID, characterKey);
}

SnowboardCharacterProgress& SnowboardPlayerProfile::AddNewCharacterProgress(std::string_view characterKey) {
    if (CharacterHasProgress(characterKey))
        Log::Error("Character progress already exists!");
    return GetCharacterProgress(characterKey);
}

bool SnowboardPlayerProfile::CharacterHasProgress(std::string_view characterKey) const {
    return FindRecord(characterProgresses, &SnowboardCharacterProgress::characterID, characterKey) != nullptr;
}

void SnowboardPlayerProfile::SetItemPickupByIndexForLevel(std::string_view levelKey, int itemIndex, bool isPickedUp) {
    GetLevelProgress(levelKey).SetItemUnlocked(itemIndex, isPickedUp);
}

void SnowboardPlayerProfile::SetLevelProgressConditionsMet(std::string_view levelKey, bool wereConditionsMet) {
    GetLevelProgress(levelKey).hasCheckedNextLevelConditions = wereConditionsMet;
}

void SnowboardPlayerProfile::SetHighScoreForLevel(std::string_view levelKey, std::int64_t highScore) {
    SnowboardLevelProgress& progress = GetLevelProgress(levelKey);
    // A lower score changes nothing: with 5000 stored, 3000 leaves 5000 and 7000 replaces it.
    progress.highScore = std::max(progress.highScore, highScore);
}

// The value replaces the stored upgrade and is not added to it, as in the three setters that
// follow. An unknown character gets a record first.
void SnowboardPlayerProfile::SetCharacterSpeed(std::string_view characterKey, float upgrade) {
    GetCharacterProgress(characterKey).speedUpgradeStat = upgrade;
}

void SnowboardPlayerProfile::SetCharacterBalance(std::string_view characterKey, float upgrade) {
    GetCharacterProgress(characterKey).balanceUpgradeStat = upgrade;
}

void SnowboardPlayerProfile::SetCharacterJump(std::string_view characterKey, float upgrade) {
    GetCharacterProgress(characterKey).jumpUpgradeStat = upgrade;
}

void SnowboardPlayerProfile::SetCharacterSpin(std::string_view characterKey, float upgrade) {
    GetCharacterProgress(characterKey).spinUpgradeStat = upgrade;
}

void SnowboardPlayerProfile::SetCharacterOutfit(std::string_view characterKey, int outfitIndex) {
    GetCharacterProgress(characterKey).outfitIndex = outfitIndex;
}

void SnowboardPlayerProfile::AddNewBoardPurchase(std::string_view boardID) {
    AddOnce(boardPurchases, boardID);
}

bool SnowboardPlayerProfile::BoardIsPurchased(std::string_view boardID) const {
    return Holds(boardPurchases, boardID);
}

void SnowboardPlayerProfile::AddNewLevelPurchase(std::string_view levelID) {
    AddOnce(levelPurchases, levelID);
}

bool SnowboardPlayerProfile::LevelIsPurchased(std::string_view levelID) const {
    return Holds(levelPurchases, levelID);
}

// In quick play an objective without a record counts as locked, and one that was skipped or
// already consumed counts as unlocked, because IsComplete accepts any state but none.
bool SnowboardPlayerProfile::GetIsObjectiveUnlocked(std::string_view objectiveKey) {
    if (!IsQuickplay())
        return Holds(unlockedObjectives, objectiveKey);
    const SnowboardQuickplayObjectiveProgress* progress = GetQuickplayProgress(objectiveKey);
    return progress && progress->IsComplete();
}

// Outside quick play the key is added if absent. In quick play only an existing record is marked,
// and an unknown key is ignored without a log entry.
void SnowboardPlayerProfile::SetObjectiveUnlocked(std::string_view objectiveKey) {
    if (!IsQuickplay())
        AddOnce(unlockedObjectives, objectiveKey);
    else if (SnowboardQuickplayObjectiveProgress* progress = GetQuickplayProgress(objectiveKey))
        progress->CompletionType = SnowboardQuickplayObjectiveProgress::eCompletionType::completed;
}

void SnowboardPlayerProfile::RemoveObjective(std::string_view objectiveKey) {
    // Works on the identifier list in every mode and leaves the quick-play records alone. All
    // equal entries go, and an absent key changes nothing.
    std::erase(unlockedObjectives, std::string(objectiveKey));
}

bool SnowboardPlayerProfile::GetIsAchievementUnlocked(std::string_view name) const {
    return Holds(unlockedAchievements, name);
}

void SnowboardPlayerProfile::SetAchievementUnlocked(std::string_view name) {
    AddOnce(unlockedAchievements, name);
}

// Matches the achievement's name, not the record's ID. The result points into the list itself, so
// don't hold it across a change to the list.
SnowboardQuickplayObjectiveProgress* SnowboardPlayerProfile::GetQuickplayProgress(std::string_view achievementID) {
    const auto found =
        std::ranges::find(quickplayProgress, achievementID, &SnowboardQuickplayObjectiveProgress::AchievementID);
    return found != quickplayProgress.end() ? &*found : nullptr;
}

} // namespace TQ_SnowboardGame
