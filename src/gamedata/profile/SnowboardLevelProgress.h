#pragma once

#include "engine/core/Reflection.h"

namespace TQ_SnowboardGame {

/// What the player has done on one track. Items are its five letters; an index outside 0..4 finds and changes nothing.
class SnowboardLevelProgress {
public:
    static void Describe(TypeBuilder<SnowboardLevelProgress>& type);

    SnowboardLevelProgress() = default;
    explicit SnowboardLevelProgress(std::string_view id) : ID(id) {}

    int GetUnlockedItemCount() const;
    bool IsItemUnlocked(int index) const;
    void SetItemUnlocked(int index, bool isUnlocked);

    /// These flags are saved, but track objectives are kept in the profile's own list.
    int GetUnlockedAchievementCount() const;
    bool IsAchievementUnlocked(int index) const;
    void SetAchievementUnlocked(int index, bool isUnlocked);

    std::string ID;
    std::int64_t highScore = -1; ///< -1 until the track has been ridden
    bool item1 = false, item2 = false, item3 = false, item4 = false, item5 = false;
    bool achievement1 = false, achievement2 = false, achievement3 = false, achievement4 = false, achievement5 = false;
    bool hasCheckedNextLevelConditions = false;
};

} // namespace TQ_SnowboardGame
