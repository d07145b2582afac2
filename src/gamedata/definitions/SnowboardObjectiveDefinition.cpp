/*
 * Links a quick-play objective to its template and to the modes it suits. The template is held by
 * name and looked up in the database on each call, so the database has to be available by then.
 */
#include "gamedata/definitions/SnowboardObjectiveDefinition.h"

#include "gamedata/SnowboardGameDatabase.h"

namespace TQ_SnowboardGame {

// The order must match the enum, because the quick-play draw casts the values listed here back to
// eObjectiveType.
EnumNames DescribeEnum(SnowboardObjectiveDefinition::eObjectiveType) {
    return NamesInOrder({"high_score", "trick", "trick_points", "slide_time", "air_time", "grab_time", "par_time",
                         "snowflakes", "zemik_letters"});
}

void SnowboardObjectiveDefinition::Describe(TypeBuilder<SnowboardObjectiveDefinition>& type) {
    using Self = SnowboardObjectiveDefinition;
    type.Name("TQ_SnowboardGame.SnowboardObjectiveDefinition");
    type.Field("id", &Self::id);
    type.Field("compatibleGameModes", &Self::compatibleGameModes);
    type.Field("objectiveType", &Self::objectiveType);
    type.Field("objectiveDifficulty", &Self::objectiveDifficulty);
    type.Field("achievement", &Self::achievement);
    type.Field("localyticName", &Self::localyticName);
}

TQAchievement* SnowboardObjectiveDefinition::Achievement() const {
    return SnowboardGameDatabase::Instance()->QuickplayAchievements.Find(achievement);
}

// One match is enough. An empty list suits no mode at all, not even when the mode asked for is
// Any.
bool SnowboardObjectiveDefinition::SuitsMode(eSnowboardGameMode mode) const {
    return std::ranges::any_of(compatibleGameModes, [mode](eSnowboardGameMode compatible) {
        return compatible == mode || compatible == eSnowboardGameMode::Any;
    });
}

} // namespace TQ_SnowboardGame
