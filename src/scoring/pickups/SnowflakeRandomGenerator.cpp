/*
 * Thins out the scene's snowflakes by choosing indices whose points lie far apart and destroying
 * the objects at the others. The first point is drawn at random, and each later one from the top
 * of a ranking by summed distance to those already chosen. The indices stay in a static that a
 * replay reuses instead of drawing again, which works only if the search lists the snowflakes in
 * the same order both times.
 */
#include "scoring/pickups/SnowflakeRandomGenerator.h"

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "scoring/pickups/SnowboardPickupSnowflake.h"

namespace TQ_SnowboardGame {

namespace {

struct Candidate {
    int index;
    float score; ///< the sum of its distances to the points chosen so far
};

void LogScores(std::string text, std::span<const Candidate> candidates) {
    for (const Candidate& candidate : candidates)
        text += fmt::format("{} : {}\n", candidate.index, candidate.score);
    Log::Info("{}", text);
}

std::vector<Candidate> ScoreOpenPoints(std::span<const Vector3> points, std::span<const int> chosen) {
    std::vector<Candidate> open;
    for (int index = 0; index < std::ssize(points); ++index) {
        if (std::ranges::count(chosen, index) > 0)
            continue;
        Candidate& candidate = open.emplace_back(index, 0.0f);
        for (const int other : chosen)
            candidate.score += Distance(points[index], points[other]);
    }
    return open;
}

/// Draws from the third of the open points that are furthest from the chosen ones.
int DrawDistantPoint(std::span<const Vector3> points, std::span<const int> chosen) {
    std::vector<Candidate> candidates = ScoreOpenPoints(points, chosen);
    LogScores("Point scores: \n", candidates);
    std::ranges::stable_sort(candidates, std::ranges::greater(), &Candidate::score);
    // Of 10 open points, 10 / 3 + 1 = 4 stay in the draw, and of one or two, 1 does. The cut takes
    // the tail, so it has to follow the descending sort. At least one point must still be open, or
    // the resize would make up a candidate with index 0.
    candidates.resize(candidates.size() / 3 + 1);
    LogScores("Top scoring points: \n", candidates);

    const int index = candidates[Random::Shared().Range(0, static_cast<int>(candidates.size()))].index;
    Log::Info("Chose point {}", index);
    return index;
}

} // namespace

void SnowflakeRandomGenerator::Describe(TypeBuilder<SnowflakeRandomGenerator>& type) {
    type.Name("TQ_SnowboardGame.SnowflakeRandomGenerator").Base<Component>();
    type.Field("snowflakeCount", &SnowflakeRandomGenerator::m_snowflakeCount);
}

std::vector<int> SnowflakeRandomGenerator::GetRandomlyDistributedPoints(std::span<const Vector3> points, int count) {
    const int available = static_cast<int>(points.size());
    if (available == 0)
        return {};
    std::vector<int> chosen{Random::Shared().Range(0, available)};
    // The bound by the number of points ensures that an open one is left for each draw. Chosen
    // points are not scored again, so no index comes twice.
    while (std::ssize(chosen) < std::min(count, available))
        chosen.push_back(DrawDistantPoint(points, chosen));
    return chosen;
}

void SnowflakeRandomGenerator::RemoveSnowflakes(bool isReplay) const {
    const std::vector<SnowboardPickupSnowflake*> snowflakes = Scenes::FindComponents<SnowboardPickupSnowflake>();
    if (!isReplay) {
        std::vector<Vector3> positions;
        for (const SnowboardPickupSnowflake* snowflake : snowflakes)
            positions.push_back(snowflake->GetTransform().Position());
        // Positions were gathered in the order of the snowflakes, so an index into one is an index
        // into the other.
        s_snowflakesToKeep = GetRandomlyDistributedPoints(positions, m_snowflakeCount);
    }
    for (int index = 0; index < std::ssize(snowflakes); ++index) {
        // With an empty list, as in a replay that no draw came before, every snowflake goes.
        if (std::ranges::count(s_snowflakesToKeep, index) == 0)
            snowflakes[index]->GetObject().Destroy();
    }
}

} // namespace TQ_SnowboardGame
