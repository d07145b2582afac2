/*
 * Answers by index for the five letters and five achievements of one track, though each is stored
 * as a bool of its own. Two tables of member pointers turn an index into a field, and the getters,
 * setters and counts all work through them. Describe lists the same fields by name for reflection,
 * so a further flag has to be added both there and in its table.
 */
#include "gamedata/profile/SnowboardLevelProgress.h"

namespace TQ_SnowboardGame {
namespace {

using Self = SnowboardLevelProgress;
using Flags = std::array<bool Self::*, 5>;

// Index 0 is item1, so the number in a field's name is one more than its index.
constexpr Flags kItems = {&Self::item1, &Self::item2, &Self::item3, &Self::item4, &Self::item5};
constexpr Flags kAchievements = {&Self::achievement1, &Self::achievement2, &Self::achievement3, &Self::achievement4,
                                 &Self::achievement5};

// The size of kItems serves for both tables, because Flags fixes them to the same length.
bool IsFlagIndex(int index) {
    return index >= 0 && index < std::ssize(kItems);
}

// Counts afresh from the flags at each call, so no stored total can disagree with them. With item1
// and item4 set, kItems gives 2.
int CountSet(const Self& progress, const Flags& flags) {
    return static_cast<int>(std::ranges::count_if(flags, [&](bool Self::*flag) { return progress.*flag; }));
}

} // namespace

void SnowboardLevelProgress::Describe(TypeBuilder<SnowboardLevelProgress>& type) {
    type.Name("TQ_SnowboardGame.SnowboardLevelProgress");
    type.Field("ID", &Self::ID);
    type.Field("highScore", &Self::highScore);
    type.Field("item1", &Self::item1);
    type.Field("item2", &Self::item2);
    type.Field("item3", &Self::item3);
    type.Field("item4", &Self::item4);
    type.Field("item5", &Self::item5);
    type.Field("achievement1", &Self::achievement1);
    type.Field("achievement2", &Self::achievement2);
    type.Field("achievement3", &Self::achievement3);
    type.Field("achievement4", &Self::achievement4);
    type.Field("achievement5", &Self::achievement5);
    type.Field("hasCheckedNextLevelConditions", &Self::hasCheckedNextLevelConditions);
}

int SnowboardLevelProgress::GetUnlockedItemCount() const {
    return CountSet(*this, kItems);
}

bool SnowboardLevelProgress::IsItemUnlocked(int index) const {
    return IsFlagIndex(index) && this->*kItems[index];
}

// Passing false takes the letter away again.
void SnowboardLevelProgress::SetItemUnlocked(int index, bool isUnlocked) {
    if (IsFlagIndex(index))
        this->*kItems[index] = isUnlocked;
}

int SnowboardLevelProgress::GetUnlockedAchievementCount() const {
    return CountSet(*this, kAchievements);
}

bool SnowboardLevelProgress::IsAchievementUnlocked(int index) const {
    return IsFlagIndex(index) && this->*kAchievements[index];
}

void SnowboardLevelProgress::SetAchievementUnlocked(int index, bool isUnlocked) {
    if (IsFlagIndex(index))
        this->*kAchievements[index] = isUnlocked;
}

} // namespace TQ_SnowboardGame
