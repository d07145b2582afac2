#pragma once

#include "gamedata/definitions/GoalList.h"
#include "gamedata/definitions/SnowboardDefinition.h"

namespace TQ_SnowboardGame {

/// One objective that quick play may draw.
class SnowboardObjectiveDefinition : public SnowboardDefinition {
public:
    /// An event draws at most one objective of each type. Saved by name.
    enum class eObjectiveType {
        high_score,
        trick,
        trick_points,
        slide_time,
        air_time,
        grab_time,
        par_time,
        snowflakes,
        zemik_letters
    };

    static void Describe(TypeBuilder<SnowboardObjectiveDefinition>& type);

    /// The objective's template; null when the database has none of that name.
    TQAchievement* Achievement() const;
    bool IsAvailable() const { return HasReached(objectiveDifficulty); }
    bool SuitsMode(eSnowboardGameMode mode) const;

    std::string id;
    std::vector<eSnowboardGameMode> compatibleGameModes; ///< Any matches every mode
    eObjectiveType objectiveType = eObjectiveType::high_score;
    eDifficulty objectiveDifficulty = eDifficulty::easy;
    std::string achievement; ///< the name of one of the database's QuickplayAchievements
    std::string localyticName;
};

EnumNames DescribeEnum(SnowboardObjectiveDefinition::eObjectiveType);

} // namespace TQ_SnowboardGame
