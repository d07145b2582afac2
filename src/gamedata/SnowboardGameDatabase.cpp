/*
 * Loads the content database once and finds definitions in it. The public lookups are thin: each
 * builds a predicate and hands it to FindFirst or FindAll, which scan the lists from front to
 * back. Results are pointers into the database's own vectors, so callers own nothing and must not
 * keep them past a reset of the statics, which may release the instance.
 */
#include "gamedata/SnowboardGameDatabase.h"

#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Text.h"

namespace TQ_SnowboardGame {
namespace {

// Takes the list by reference because the result points into it; a temporary list would leave the
// pointer dangling.
template <class Definition, class Predicate>
const Definition* FindFirst(const std::vector<Definition>& definitions, Predicate matches) {
    const auto found = std::ranges::find_if(definitions, matches);
    return found != definitions.end() ? &*found : nullptr;
}

// Keeps the list's order, and gives an empty vector when nothing matches.
template <class Definition, class Predicate>
std::vector<const Definition*> FindAll(const std::vector<Definition>& definitions, Predicate matches) {
    std::vector<const Definition*> found;
    for (const Definition& definition : definitions) {
        if (matches(definition))
            found.push_back(&definition);
    }
    return found;
}

// The predicate holds a view, not a copy, so the id's text must outlive it. The lookups here use
// it up within the same call.
auto HasId(std::string_view id) {
    return [id](const auto& definition) { return definition.id == id; };
}

template <class Definition>
auto HasOrder(int index, const std::vector<Definition>& definitions) {
    // With 12 definitions, index 11 stays 11 and index 12 becomes 0. A negative index is not
    // wrapped. The result is compared with the order field, not with the position in the list, so
    // a gap in the orders gives null.
    const int order = index < std::ssize(definitions) ? index : 0;
    return [order](const Definition& definition) { return definition.order == order; };
}

} // namespace

// The strings are the keys used in content, so renaming a member must leave its string as it is.
void SnowboardGameDatabase::Describe(TypeBuilder<SnowboardGameDatabase>& type) {
    using Self = SnowboardGameDatabase;
    type.Name("TQ_SnowboardGame.SnowboardGameDatabase");
    type.Field("LevelDefinitions", &Self::LevelDefinitions);
    type.Field("CharacterDefinitions", &Self::CharacterDefinitions);
    type.Field("BoardDefinitions", &Self::BoardDefinitions);
    type.Field("ObjectiveDefinitions", &Self::ObjectiveDefinitions);
    type.Field("QuickplayAchievements", &Self::QuickplayAchievements);
    type.Field("AchievementDefinitions", &Self::AchievementDefinitions);
    type.Field("PhysicsDefinition", &Self::PhysicsDefinition);
    type.Field("ScoringDefinition", &Self::ScoringDefinition);
    type.Field("HUDDefinition", &Self::HUDDefinition);
    type.Field("GameDesignDefinition", &Self::GameDesignDefinition);
    type.Field("UIMusic", &Self::UIMusic);
    type.Field("InGameMusic", &Self::InGameMusic);
    type.Field("ReplayMusic", &Self::ReplayMusic);
    type.Field("MusicPath", &Self::MusicPath);
    type.Field("TutorialCharacterID", &Self::TutorialCharacterID);
    type.Field("TutorialBoardID", &Self::TutorialBoardID);
    type.Field("TutorialOutfitIndex", &Self::TutorialOutfitIndex);
}

namespace {

/// Loaded on first use.
std::shared_ptr<const SnowboardGameDatabase> s_instance;
const bool s_restoredOnReset = Statics::RestoreOnReset(s_instance);

} // namespace

const SnowboardGameDatabase* SnowboardGameDatabase::Instance() {
    // A failed load leaves the pointer null, so the next call tries again; after a success the
    // same instance is returned until the statics are reset.
    if (!s_instance)
        s_instance = Resources::Load<SnowboardGameDatabase>(SAVE_FILENAME);
    return s_instance.get();
}

const SnowboardLevelDefinition* SnowboardGameDatabase::GetLevelDefinition(std::string_view levelID) const {
    // The empty id is refused first, so it cannot match a track whose own id was left empty.
    return levelID.empty() ? nullptr : FindFirst(LevelDefinitions, HasId(levelID));
}

const SnowboardLevelDefinition* SnowboardGameDatabase::GetLevelDefinationBySceneName(std::string_view sceneName) const {
    // Where one track's scene name is part of another's, the earlier track in the list can win, so
    // the order of the list matters.
    const auto isInScene = [&](const auto& level) { return Contains(sceneName, level.sceneName); };
    return sceneName.empty() ? nullptr : FindFirst(LevelDefinitions, isInScene);
}

const SnowboardLevelDefinition* SnowboardGameDatabase::GetOrderedLevelDefinition(int index,
                                                                                 eSnowboardGameMode mode) const {
    // The wrap looks at the whole list, not at the tracks of this mode. With 10 tracks, 4 of them
    // in the mode, index 4 is kept and gives null unless a track of that mode has order 4.
    const auto hasOrder = HasOrder(index, LevelDefinitions);
    return FindFirst(LevelDefinitions, [&](const auto& level) { return level.type == mode && hasOrder(level); });
}

std::vector<const SnowboardLevelDefinition*>
SnowboardGameDatabase::GetQuickPlayLevelsForRegion(SnowboardLevelDefinition::eLevelRegion region) const {
    auto levels = FindAll(LevelDefinitions, [region](const auto& level) {
        return level.type == eSnowboardGameMode::Quickplay && level.region == region;
    });
    // Only the pointers are sorted, so the database keeps its order; tracks that the sorter ranks
    // equal stay in list order.
    std::ranges::stable_sort(levels, SnowboardLevelDefinition::SnowboardLevelDefinitionSorter());
    return levels;
}

const SnowboardCharacterDefinition* SnowboardGameDatabase::GetCharacterDefinition(std::string_view characterID) const {
    // Only the empty id falls back to the first rider; an unknown id gives null.
    return characterID.empty() ? GetOrderedCharacterDefinition(0) : FindFirst(CharacterDefinitions, HasId(characterID));
}

const SnowboardCharacterDefinition* SnowboardGameDatabase::GetOrderedCharacterDefinition(int index) const {
    return FindFirst(CharacterDefinitions, HasOrder(index, CharacterDefinitions));
}

std::vector<const SnowboardCharacterDefinition*>
SnowboardGameDatabase::GetCharacterDefinitionsForLevel(const SnowboardLevelDefinition& level) const {
    return FindAll(CharacterDefinitions,
                   [&](const auto& rider) { return rider.levelType == level.gameplayType && rider.IsAvailable(); });
}

const SnowboardBoardDefinition* SnowboardGameDatabase::GetBoardDefinition(std::string_view boardID) const {
    return boardID.empty() ? GetOrderedBoardDefinition(0) : FindFirst(BoardDefinitions, HasId(boardID));
}

const SnowboardBoardDefinition* SnowboardGameDatabase::GetOrderedBoardDefinition(int index) const {
    return FindFirst(BoardDefinitions, HasOrder(index, BoardDefinitions));
}

const SnowboardBoardDefinition* SnowboardGameDatabase::GetRandomBoardDefinition() const {
    const int count = static_cast<int>(BoardDefinitions.size());
    // The count is tested first, so an empty list gives null without drawing a number.
    return count > 0 ? &BoardDefinitions[Random::Shared().Range(0, count)] : nullptr;
}

const SnowboardObjectiveDefinition* SnowboardGameDatabase::GetObjectiveDefinition(std::string_view id) const {
    // The empty id has no fallback here, unlike that of a rider or a board.
    return FindFirst(ObjectiveDefinitions, HasId(id));
}

const SnowboardObjectiveDefinition*
SnowboardGameDatabase::GetObjectiveDefinitionByAchievementId(std::string_view id) const {
    // Several objectives may name the same achievement; the first in the list is returned.
    return FindFirst(ObjectiveDefinitions, [id](const auto& objective) { return objective.achievement == id; });
}

std::vector<const SnowboardObjectiveDefinition*>
SnowboardGameDatabase::GetObjectivesForLevel(const SnowboardLevelDefinition& level) const {
    return FindAll(ObjectiveDefinitions, [&](const auto& objective) {
        return objective.IsAvailable() && objective.SuitsMode(level.gameplayType);
    });
}

} // namespace TQ_SnowboardGame
