#pragma once

#include "gamedata/definitions/SnowboardBoardDefinition.h"
#include "gamedata/definitions/SnowboardCharacterDefinition.h"
#include "gamedata/definitions/SnowboardGameDesignDefinition.h"
#include "gamedata/definitions/SnowboardHUDDefinition.h"
#include "gamedata/definitions/SnowboardLevelDefinition.h"
#include "gamedata/definitions/SnowboardObjectiveDefinition.h"
#include "gamedata/definitions/SnowboardPhysicsDefinition.h"
#include "gamedata/definitions/SnowboardScoringDefinition.h"

namespace TQ_SnowboardGame {

/// Every track, rider, board and goal of the game, loaded once and never changed. Lookups take the first match and
/// give null when there is none. Counts follow the main player's profile.
class SnowboardGameDatabase : public Asset {
public:
    static constexpr char SAVE_FILENAME[] = "SnowboardGameDatabase";

    static void Describe(TypeBuilder<SnowboardGameDatabase>& type);

    /// Null while the resource is missing or broken, in which case the game does not get past its start-up.
    static const SnowboardGameDatabase* Instance();
    static SnowboardPlayerProfile* CurrentProfile() { return SnowboardDefinition::CurrentProfile(); }

    // In the ordered lookups, an index past the end of the whole list wraps to 0.

    const SnowboardLevelDefinition* GetLevelDefinition(std::string_view levelID) const;
    /// The track's scene name need only be part of the given one, so a "_LOWRES" scene finds its track.
    const SnowboardLevelDefinition* GetLevelDefinationBySceneName(std::string_view sceneName) const;
    const SnowboardLevelDefinition* GetOrderedLevelDefinition(int index, eSnowboardGameMode mode) const;
    std::vector<const SnowboardLevelDefinition*>
    GetQuickPlayLevelsForRegion(SnowboardLevelDefinition::eLevelRegion region) const;

    /// The empty id stands for the rider of order 0.
    const SnowboardCharacterDefinition* GetCharacterDefinition(std::string_view characterID) const;
    const SnowboardCharacterDefinition* GetOrderedCharacterDefinition(int index) const;
    std::vector<const SnowboardCharacterDefinition*>
    GetCharacterDefinitionsForLevel(const SnowboardLevelDefinition& level) const;

    /// The empty id stands for the board of order 0.
    const SnowboardBoardDefinition* GetBoardDefinition(std::string_view boardID) const;
    const SnowboardBoardDefinition* GetOrderedBoardDefinition(int index) const;
    const SnowboardBoardDefinition* GetRandomBoardDefinition() const;

    const SnowboardObjectiveDefinition* GetObjectiveDefinition(std::string_view id) const;
    const SnowboardObjectiveDefinition* GetObjectiveDefinitionByAchievementId(std::string_view id) const;
    std::vector<const SnowboardObjectiveDefinition*> GetObjectivesForLevel(const SnowboardLevelDefinition& level) const;

    // "ForProgress" leaves out what the player has from the start.

    int GetLevelCount() const;
    int GetLevelCountOfGametype(eSnowboardGameMode mode) const;
    int GetModeLevelCount(eSnowboardGameMode mode) const { return GetLevelCountOfGametype(mode); }
    int GetLevelCountForProgress() const;
    int GetUnlockedLevelCount(TQPlayerProfile* profile) const;
    int GetUnlockedLevelCountOfGametype(TQPlayerProfile* profile, eSnowboardGameMode mode) const;
    int GetModeLevelUnlockCount(eSnowboardGameMode mode, TQPlayerProfile* profile) const;
    int GetUnlockedLevelCountForProgress(TQPlayerProfile* profile) const;

    int GetCharacterUnlockTypeCount(SnowboardCharacterDefinition::eUnlockType type) const;
    int GetCharacterCountForProgress() const;
    int GetUnlockedCharacterCount() const;
    int GetUnlockedCharacterCountForProgress() const;

    int GetOutfitCount() const;
    int GetOutfitCountForProgress() const;
    /// These two count on unlocked riders only.
    int GetUnlockedOutfitCount() const;
    int GetUnlockedOutfitCountForProgress() const;

    int GetBoardCountForProgress() const;
    int GetUnlockedBoardCount() const;
    int GetUnlockedBoardCountForProgress() const;

    int GetTotalObjectiveCount() const;
    int GetTotalUnlockedObjectiveCount(TQPlayerProfile* profile) const;
    int GetUnlockedAchievementCount(TQPlayerProfile* profile) const;

    std::vector<SnowboardLevelDefinition> LevelDefinitions;
    std::vector<SnowboardCharacterDefinition> CharacterDefinitions;
    std::vector<SnowboardBoardDefinition> BoardDefinitions;
    std::vector<SnowboardObjectiveDefinition> ObjectiveDefinitions;
    GoalList QuickplayAchievements; ///< the templates that ObjectiveDefinitions name
    GoalList AchievementDefinitions;
    SnowboardPhysicsDefinition PhysicsDefinition;
    SnowboardScoringDefinition ScoringDefinition;
    SnowboardHUDDefinition HUDDefinition;
    SnowboardGameDesignDefinition GameDesignDefinition;
    std::vector<std::string> UIMusic; ///< the menus play the first
    std::vector<std::string> InGameMusic;
    std::string ReplayMusic;
    std::string MusicPath;
    std::string TutorialCharacterID;
    std::string TutorialBoardID;
    int TutorialOutfitIndex = 0;
};

} // namespace TQ_SnowboardGame
