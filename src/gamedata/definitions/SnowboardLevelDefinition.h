#pragma once

#include "gamedata/definitions/GoalList.h"
#include "gamedata/definitions/SnowboardDefinition.h"

namespace TQ_SnowboardGame {

class SnowboardObjectiveDefinition;
class SnowboardQuickplayObjectiveProgress;

/// One track.
class SnowboardLevelDefinition : public SnowboardDefinition {
public:
    enum class eLevelRegion { none = -1, america, asia, europe, canada, japan, switzerland, doublediamond };
    enum class eUnlockType { free, progress_or_purchased, purchased };

    /// Sorts tracks by `order`.
    struct SnowboardLevelDefinitionSorter {
        static int Compare(const SnowboardLevelDefinition& a, const SnowboardLevelDefinition& b);
        bool operator()(const SnowboardLevelDefinition* a, const SnowboardLevelDefinition* b) const {
            return Compare(*a, *b) < 0;
        }
    };

    static void Describe(TypeBuilder<SnowboardLevelDefinition>& type);

    // In the current language.
    std::string Name() const;
    std::string MultiplayerName() const;
    std::string LeaderboardName() const;
    std::string Description() const;
    std::string HowToUnlock() const;
    std::string GetAchievementDescription(int achievementIndex) const;

    /// The track's leaderboard on this platform's games service.
    const std::string& LeaderboardGCId() const;
    /// The name of the game-mode template that plays the track.
    std::string GameModePrefab() const;

    int GetAchievementCount() const { return levelAchievements.Count(); }
    bool IsAchievementUnlocked(int achievementIndex, TQPlayerProfile* profile) const;
    int GetAchievementUnlockedCount(TQPlayerProfile* profile) const { return levelAchievements.CountUnlocked(profile); }
    /// What the first score objective asks for; 0 without one.
    int GetMinScore() const;

    /// Ownership is always the main player's; `profile` gives the objectives of the track before.
    bool IsUnlocked(TQPlayerProfile* profile) const;

    /// Draws an event's objectives, each of another type. A completed one comes up again only when all of its type
    /// are done, and that type's records are then removed from `completed`.
    std::vector<const SnowboardObjectiveDefinition*>
    GetQuickplaySnowboardObjectiveDefinitions(std::vector<SnowboardQuickplayObjectiveProgress>& completed) const;
    std::vector<TQAchievement*>
    GetQuickplayAchievements(std::vector<SnowboardQuickplayObjectiveProgress>& completed) const;

    std::string id;
    int order = 0; ///< within its mode, or within its region for quick play
    int price = 0; ///< EXP
    int previousLevelAchievementCountToUnlock = 4;
    eUnlockType unlockType = eUnlockType::free;
    eSnowboardGameMode type = eSnowboardGameMode::None;         ///< the mode that lists and plays it
    eSnowboardGameMode gameplayType = eSnowboardGameMode::None; ///< the kind of riding on it
    eDifficulty levelDifficulty = eDifficulty::easy;
    std::string localizationKey; ///< the stem of its text keys
    std::string localyticName;
    bool isStockItem = false;
    eLevelRegion region = eLevelRegion::none;
    std::string sceneName;
    GoalList levelAchievements;
    std::string iOSLeaderboardGCId;
    std::string googleLeaderboardGCId;
    std::string amazonLeaderboardGCId;

private:
    bool IsUnlockedByProgress(TQPlayerProfile* profile) const;
};

EnumNames DescribeEnum(SnowboardLevelDefinition::eLevelRegion);
EnumNames DescribeEnum(SnowboardLevelDefinition::eUnlockType);

} // namespace TQ_SnowboardGame
