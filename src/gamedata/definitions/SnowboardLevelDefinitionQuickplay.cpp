/*
 * Draws the objectives of a quick-play event. The candidates for the track are shuffled, then
 * objective types are drawn at random without repeats, and each type supplies at most one
 * candidate. The caller's completed records steer the choice and are themselves changed when a
 * type has run out.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/utilities/TQUtils.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/profile/SnowboardQuickplayObjectiveProgress.h"

namespace TQ_SnowboardGame {
namespace {

using Objectives = std::vector<const SnowboardObjectiveDefinition*>;
using Records = std::vector<SnowboardQuickplayObjectiveProgress>;
using eObjectiveType = SnowboardObjectiveDefinition::eObjectiveType;

/// The first candidate of that type that has not been completed. When all have, the type starts afresh.
const SnowboardObjectiveDefinition* PickOfType(eObjectiveType type, const Objectives& candidates, Records& completed) {
    // Returned only when the loop finds no uncompleted candidate. It stays null when no candidate
    // has the type, and the records are then left alone.
    const SnowboardObjectiveDefinition* firstOfType = nullptr;
    for (const SnowboardObjectiveDefinition* candidate : candidates) {
        if (candidate->objectiveType != type)
            continue;
        if (std::ranges::find(completed, candidate->id, &SnowboardQuickplayObjectiveProgress::ID) == completed.end())
            return candidate;
        if (!firstOfType)
            firstOfType = candidate;
    }
    // Clears the type's records as a whole, including those of objectives that are not candidates
    // on this track.
    if (firstOfType)
        std::erase_if(completed, [type](const auto& record) { return record.ObjectiveType == type; });
    return firstOfType;
}

} // namespace

Objectives SnowboardLevelDefinition::GetQuickplaySnowboardObjectiveDefinitions(Records& completed) const {
    const SnowboardGameDatabase& database = *SnowboardGameDatabase::Instance();
    Objectives candidates = database.GetObjectivesForLevel(*this);
    if (candidates.empty()) {
        Log::Error("No objectives available for level:{}", id);
        return {};
    }
    // PickOfType takes the first match, so this shuffle is what varies the objective within a
    // type.
    TQPlugin::TQUtils::ShuffleList(candidates);

    EnumNames typesLeft = DescribeEnum(eObjectiveType{});
    Objectives chosen;
    // With a count of 3 and candidates of only two types, every type gets tried and two objectives
    // come back.
    while (std::ssize(chosen) < database.GameDesignDefinition.QuickplayObjectivesCount && !typesLeft.empty()) {
        const auto drawn = typesLeft.begin() + Random::Shared().Range(0, static_cast<int>(typesLeft.size()));
        if (const auto* objective = PickOfType(static_cast<eObjectiveType>(drawn->value), candidates, completed))
            chosen.push_back(objective);
        // Erased even when the type gave nothing, which keeps the types distinct and lets the loop
        // end. The iterator is invalid afterwards.
        typesLeft.erase(drawn);
    }
    return chosen;
}

// Keeps an entry for each drawn objective, null where its template is not found.
std::vector<TQAchievement*> SnowboardLevelDefinition::GetQuickplayAchievements(Records& completed) const {
    std::vector<TQAchievement*> achievements;
    for (const SnowboardObjectiveDefinition* objective : GetQuickplaySnowboardObjectiveDefinitions(completed))
        achievements.push_back(objective->Achievement());
    return achievements;
}

} // namespace TQ_SnowboardGame
