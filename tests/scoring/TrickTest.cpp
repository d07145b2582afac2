/*
 * Checks single tricks and the combo without a rider or a scene. Perform turns a short description
 * of an air into a finished trick, and the tables compare its points, names and special tricks
 * with what is expected. Other tests go on updating such a trick, or feed time, speed and tricks
 * to a SnowboardScoringMultiplier, whose state carries over from one call to the next.
 */
#include "scoring/tricks/SnowboardScoringMultiplier.h"
#include "scoring/tricks/SnowboardScoringSpecialTrick.h"
#include "support/EngineTest.h"

namespace {

using namespace TQ_SnowboardGame;
using enum eGrabType;
constexpr eJumpSide Frontside = eJumpSide::Frontside;
constexpr eJumpSide Backside = eJumpSide::Backside;
using enum eScoringTrickStartType;

/// Negative flips are backflips, unless the rider is switched.
struct Air {
    // Whole turns, whereas halfSpins counts turns of 180 degrees: 3 there is a 540.
    float flips = 0.0f;
    float halfSpins = 0.0f;
    eGrabType grab = eGrabType::None;
    eJumpSide side = Frontside;
    eScoringTrickStartType start = jump;
    bool switched = false;
};

// Plays the whole air as a single update of half a second. The grab starts before that update and
// stops after it, so the full half second and all the rotation fall within the grab.
SnowboardScoringTrick Perform(const Air& air) {
    SnowboardScoringTrick trick(air.start, air.switched, air.side);
    if (air.grab != eGrabType::None)
        trick.StartGrab(SnowboardGrabTrick(air.grab), 0.0f);
    trick.UpdateTrick({air.flips * 2.0f * kPi, air.halfSpins * kPi, 0.0f}, kZero, kUp, 0.5f, air.side);
    trick.StopGrab();
    return trick;
}

/// On the scoring table's defaults, so that tuning the content changes nothing here.
class TrickTest : public EngineTest {
protected:
    TrickTest() { WriteContent("SnowboardGameDatabase.json", "{}"); }
};

TEST_F(TrickTest, AirsAreNamedAndPricedByTheirParts) {
    // Spins go to the nearest half turn and lose their sign, so -1.6 is a 360. A spin without a
    // grab is called "Air", and an air with no parts has no name and no points. Riding switched
    // turns the same rotation into a Backflip and pays 15 percent more, 414 for 360. A thousand
    // flips show the ceiling of 999'999 points.
    const std::tuple<Air, std::int64_t, std::string, std::string> cases[] = {
        {{}, 0, "", ""},
        {{.halfSpins = -1.6f}, 90, "", "360 Air"},
        {{.halfSpins = 7}, 1440, "", "1260 Air"},
        {{.grab = Indy}, 150, "", "Indy"},
        {{.flips = 1, .halfSpins = 3}, 360, "Frontflip", "540 Air"},
        {{.flips = 1, .halfSpins = 3, .switched = true}, 414, "Backflip", "540 Air"},
        {{.flips = -2, .halfSpins = 1, .grab = Mute}, 720, "Double Backflip", "180 Mute"},
        {{.flips = 5}, 3780, "Penta Frontflip", ""},
        {{.flips = 1000}, 999'999, "Ultra Frontflip", ""},
    };
    for (const auto& [air, points, flipName, grabName] : cases) {
        const SnowboardScoringTrick trick = Perform(air);
        EXPECT_EQ(trick.GetPoints(), points) << flipName << grabName;
        EXPECT_EQ(trick.GetFlipName(), flipName);
        EXPECT_EQ(trick.GetGrabName(true), grabName);
    }
}

TEST_F(TrickTest, TurningBackKeepsTheSpinAndLaterGrabsPayMore) {
    SnowboardScoringTrick trick = Perform({.halfSpins = 1.6f, .grab = Indy});
    trick.StartGrab(SnowboardGrabTrick(Indy), 0.25f);
    // The rider turns back by 1.2 half spins, which leaves 0.4 of the 1.6. The 360 reached before
    // is still paid, 90 points.
    trick.UpdateTrick({0.0f, -1.2f * kPi, 0.0f}, kZero, kUp, 0.1f, Frontside);
    EXPECT_EQ(trick.GetSpinPoints(), 90);
    // The first grab keeps its 150; the second is worth 200 but is paid at three quarters, so the
    // two make 300.
    EXPECT_EQ(trick.GetGrabPoints(), 150 + (180 + 20) * 3 / 4);

    trick.PointsMultiplier = 4.0f;
    trick.DistancePenalty = 0.5f;
    // The multiplier and the penalty apply to the sum of the parts: 4 times 0.5 doubles 390 to
    // 780.
    EXPECT_EQ(trick.GetPoints(), (90 + 300) * 2);
}

TEST_F(TrickTest, ASlidePaysByDistanceAndBalanceAndHalfAfterAFall) {
    SnowboardScoringTrick trick(jump, false, Frontside);
    trick.StartGrind({eGrindDirection::Left, eGrindSide::Backside}, 0.0f, 0.5f);
    // One second on the rail, with half a turn and three units of travel. None of that second
    // counts as air time.
    trick.UpdateTrick(kUp * kPi, kForward * 3.0f, kUp, 1.0f, Frontside);
    EXPECT_EQ(trick.GetGrindName(), "Boardslide");
    EXPECT_EQ(trick.GetPoints(), 2900);
    EXPECT_EQ(trick.GetAirTime(), 0.0f);
    trick.OnLostBalance();
    // A fall halves what the slide has earned, 2900 to 1450, rather than wiping it out.
    EXPECT_EQ(trick.GetPoints(), 1450);
}

TEST_F(TrickTest, EachSpecialTrickIsRecognised) {
    using enum eSpecialTrick;
    // Values follow the order of Air's fields: flips, half spins, grab, side, start, switched. The
    // last three rows are near misses: a crippler with one half spin too many, a wild_cat with one
    // where it allows none, and a lando_roll with Indy instead of Method. The mctwist with two
    // flips and seven half spins counts twice.
    const std::tuple<Air, eSpecialTrick, int> cases[] = {
        {{-1, 3, Tail, Frontside, halfpipe}, crippler, 1},
        {{-1, 0, Melon}, wild_cat, 1},
        {{1, 0, Crail}, tamedog, 1},
        {{1, 5, Tail, Backside, halfpipe}, mctwist, 1},
        {{2, 7, {}, Backside, halfpipe}, mctwist, 2},
        {{1, 4, {}, Frontside, halfpipe, true}, haakon_flip, 1},
        {{0, 3, Method}, lando_roll, 1},
        {{1, 3, Indy}, misty_flip, 1},
        {{1, 1}, chicane, 1},
        {{-1, 4, Tail, Backside}, rodeo_flip, 1},
        {{-1, 1, {}, Backside}, ninety_roll, 1},
        {{-1, 3, Melon, Backside, halfpipe}, chucky_flip, 1},
        {{-1, 2, Method}, rip_flip, 1},
        {{1, 3, {}, Frontside, halfpipe}, sato_flip, 1},
        {{1, 8, Tail}, corkscrew, 1},
        {{-1, 4, Tail, Frontside, halfpipe}, none, 0},
        {{-1, 1, Melon}, none, 0},
        {{0, 3, Indy}, none, 0},
    };
    for (const auto& [air, special, times] : cases) {
        const auto found = SnowboardScoringSpecialTrickManager::GetActiveSpecialTricks(Perform(air));
        // A mismatch in the number found ends the test here; for none the loop below has nothing
        // to visit.
        ASSERT_EQ(found.size(), special == none ? 0u : 1u) << EnumToString(special);
        for (const SnowboardScoringActiveSpecialTrick& active : found) {
            EXPECT_EQ(EnumToString(active.Type), EnumToString(special));
            EXPECT_EQ(active.Count, times);
        }
    }
}

TEST_F(TrickTest, OnlyTheFirstSpecialTrickPays) {
    SnowboardScoringTrick trick = Perform({1, 8, {}, Backside, halfpipe});
    trick.SetSpecialTrickPerformed(eSpecialTrick::mctwist, 2);
    trick.SetSpecialTrickPerformed(eSpecialTrick::corkscrew, 1);
    // The 800 is for the double mctwist alone; the corkscrew set after it adds nothing.
    EXPECT_EQ(trick.GetSpecialPoints(), 800);

    EXPECT_TRUE(trick.IsSpecialTrickPerformedTimes(eSpecialTrick::mctwist, 2));
    // Another half turn makes the earlier detection stale, so the same trick with the same count
    // may be reported again.
    trick.UpdateTrick(kUp * kPi, kZero, kUp, 0.1f, Backside);
    EXPECT_FALSE(trick.IsSpecialTrickPerformedTimes(eSpecialTrick::mctwist, 2)) << "more spin is news";
}

TEST_F(TrickTest, TheComboLosesALevelEveryFiveIdleSeconds) {
    SnowboardScoringMultiplier combo;
    combo.PointsSum = 3000;
    std::vector<std::int64_t> sums;
    for (int period = 0; period < 4; ++period) {
        combo.Update(eSnowboardPawnMode::Idle, 0.0f, 4.0f);
        // An empty trick in the middle of the wait must not restart the idle time: 4 and 1 seconds
        // still make the five that cost a level. The sum drops to 1500, then 500, then 0, and
        // stays there.
        combo.OnTrickUpdate(Perform({}));
        combo.Update(eSnowboardPawnMode::Idle, 0.0f, 1.0f);
        sums.push_back(combo.PointsSum);
    }
    EXPECT_THAT(sums, testing::ElementsAre(1500, 500, 0, 0));

    combo.OnTrickConsumed(Perform({.flips = 2}));
    // Four seconds are short of the five, so the level won by the double flip is still held.
    combo.Update(eSnowboardPawnMode::Idle, 0.0f, 4.0f);
    EXPECT_EQ(combo.UIMultiplier(), 2);
}

TEST_F(TrickTest, TheSpeedBonusGoesByTheTakeOff) {
    SnowboardScoringMultiplier combo;
    const auto bonusAt = [&](eSnowboardPawnMode mode, float kmh) {
        // Speeds are given in km/h and passed on in metres per second. No time passes, so only the
        // mode and the speed can change the bonus.
        combo.Update(mode, kmh / 3.6f, 0.0f);
        return combo.SpeedBonusMultiplier();
    };
    EXPECT_FLOAT_EQ(bonusAt(eSnowboardPawnMode::OnGround, 15.0f), 1.0f);
    EXPECT_FLOAT_EQ(bonusAt(eSnowboardPawnMode::OnGround, 60.0f), 2.0f);
    // Relies on the call before it: the bonus of 2 from 60 km/h on the ground is kept in the air,
    // although the rider now does only 5.
    EXPECT_FLOAT_EQ(bonusAt(eSnowboardPawnMode::InAir, 5.0f), 2.0f);
    combo.CombinedSpeedStat = 1.0f;
    EXPECT_FLOAT_EQ(bonusAt(eSnowboardPawnMode::OnGround, 130.0f), 10.0f);
    // A bail drops the bonus to 1 whatever the speed.
    EXPECT_FLOAT_EQ(bonusAt(eSnowboardPawnMode::Bailed, 130.0f), 1.0f);
}

} // namespace
