/*
 * Checks the rules around a run: how a score is rated, who wins a match, what experience is
 * earned, where riders start and respawn, and which points are picked for snowflakes. The rating
 * and match tests pass numbers straight in, while the spawn tests first put scene objects in place
 * through AddPoint and then ask for a position. Experience is read from components of templates
 * that the test writes as content itself.
 */
#include "framework/level/TQSpawnPoint.h"
#include "scoring/pickups/SnowflakeRandomGenerator.h"
#include "scoring/session/RunVerdict.h"
#include "scoring/session/SnowboardGame.h"
#include "scoring/session/SpawnRules.h"
#include "support/EngineTest.h"

namespace {

using namespace TQ_SnowboardGame;

class RulesTest : public EngineTest {
protected:
    static void AddPoint(const char* name, Vector3 position) {
        SceneObject& object = Scenes::Create(name);
        object.GetTransform().SetPosition(position);
        // The name decides the kind of point: "start_mp1" becomes an initial spawn, "upper" a
        // plain respawn point.
        object.AddComponent<TQSpawnPoint>().isInitialSpawn = object.Name().starts_with("start");
    }
};

TEST_F(RulesTest, ARunIsRatedAgainstTheTargetAndTheRecord) {
    using enum eWinLoseReaction;
    // The pairs sit on the edges of the ratings for a target of 1000: 399 is still LoseBad and 400
    // is not. WinDecent is reached below the target, at 999.
    const std::pair<int, eWinLoseReaction> cases[] = {{0, LoseBad},        {399, LoseBad},   {400, LoseMediocre},
                                                      {650, LoseNotBad},   {999, WinDecent}, {1000, WinGood},
                                                      {1250, WinExcellent}};
    for (const auto& [score, reaction] : cases)
        EXPECT_EQ(RateRun(score, 1000, 5000), reaction) << score;
    // Beating the record of 9 is enough for the top rating, though 10 is far below the target.
    EXPECT_EQ(RateRun(10, 1000, 9), WinExcellent);
    EXPECT_EQ(RateRun(10, 0, 5000), WinExcellent);
    // A score of zero stays LoseBad even where it meets the target and exceeds the record.
    EXPECT_EQ(RateRun(0, 0, -1), LoseBad);
}

TEST_F(RulesTest, AMatchIsWonByTheBestRiderToFinish) {
    const auto winner = [](MatchStanding a, MatchStanding b) { return FindMatchWinner(std::array{a, b}); };
    EXPECT_EQ(winner({5, true}, {9, true}), 1u);
    EXPECT_EQ(winner({5, true}, {9, false}), 0u);
    // Equal points are no tie when only one rider has finished; the next case, with both finished,
    // has no winner.
    EXPECT_EQ(winner({5, true}, {5, false}), 0u);
    EXPECT_EQ(winner({5, true}, {5, true}), std::nullopt);
    // Finishing with no points does not win, and 9 points without finishing do not either.
    EXPECT_EQ(winner({0, true}, {9, false}), std::nullopt);
}

TEST_F(RulesTest, ExpBlendsItsTwoRatesUpToTheCap) {
    RegisterTypes<SnowboardGame>();
    WriteContent("Capped.json",
                 R"({"components": {"SnowboardGame": {"completionExpGain": 7, "maxPointsForEXP": 1024}}})");
    WriteContent("Uncapped.json", R"({"components": {"SnowboardGame": {}}})");
    const auto& capped = *Scenes::Template("Capped")->GetComponent<SnowboardGame>();
    EXPECT_EQ(capped.GetLevelGain(0), 7);
    // The base of 7 is paid even for zero points, so 512 points earn 44 on top of it.
    // GetLevelGainWithoutBase leaves the 7 out.
    EXPECT_EQ(capped.GetLevelGain(512), 7 + 44);
    EXPECT_EQ(capped.GetLevelGainWithoutBase(2048), 153);
    EXPECT_EQ(Scenes::Template("Uncapped")->GetComponent<SnowboardGame>()->GetLevelGain(2048), 153);
}

TEST_F(RulesTest, EachSideOfAMatchHasItsOwnStart) {
    EXPECT_EQ(FindSinglePlayerStart().Position, kZero);
    AddPoint("start_mp2", {2, 0, 0});
    EXPECT_EQ(FindMatchStart(true).Position.x, 2.0f) << "a lone start serves both";
    AddPoint("start_mp1", {1, 0, 0});
    AddPoint("start", {3, 0, 0});
    AddPoint("start", {4, 0, 0});
    EXPECT_EQ(FindMatchStart(true).Position.x, 1.0f);
    EXPECT_EQ(FindMatchStart(false).Position.x, 2.0f);
    // Of the two plain starts the one added last is taken, and the start_mp points are passed
    // over.
    EXPECT_EQ(FindSinglePlayerStart().Position.x, 4.0f);
}

TEST_F(RulesTest, ARespawnIsNeverAFreeRideDownhill) {
    EXPECT_EQ(FindRespawnNear({0, 5, 0}).Position, kZero);
    AddPoint("upper", {0, 200, 0});
    AddPoint("lower", {0, 100, 0});
    // A point up to 30 below the rider is accepted: 130 goes to 100, but 131 would drop 31 and
    // goes up to 200 instead. From 300 both points are too far down, which gives the zero
    // position, as with no points.
    EXPECT_EQ(FindRespawnNear({0, 130, 0}).Position.y, 100.0f);
    EXPECT_EQ(FindRespawnNear({0, 131, 0}).Position.y, 200.0f);
    EXPECT_EQ(FindRespawnNear({0, 300, 0}).Position, kZero);
}

TEST_F(RulesTest, SnowflakesAreSpreadOutAndNeverMoreThanThereAre) {
    std::vector<Vector3> line;
    for (int index = 0; index < 20; ++index)
        line.push_back(kForward * static_cast<float>(index));
    const auto choose = &SnowflakeRandomGenerator::GetRandomlyDistributedPoints;

    for (int round = 0; round < 20; ++round) {
        // The result holds indexes into the line, not positions. The choice is random, hence the
        // repeated rounds.
        const std::vector<int> pair = choose(line, 2);
        EXPECT_GE(std::abs(pair.at(0) - pair.at(1)), 7);
    }
    std::vector<int> all = choose(line, 25);
    // adjacent_find sees only neighbours, so duplicates must be sorted together first.
    std::ranges::sort(all);
    EXPECT_EQ(all.size(), 20u);
    EXPECT_EQ(std::ranges::adjacent_find(all), all.end());
    // Asking for none still yields one point, unless there are no points to choose from.
    EXPECT_EQ(choose(line, 0).size(), 1u);
    EXPECT_TRUE(choose({}, 4).empty());
}

} // namespace
