// Whole runs on the real courses, by pad input alone.

#include <random>

#include "RideFixture.h"
#include "drive/autopilot/Autopilot.h"
#include "engine/input/InputFeed.h"

namespace {

using enum eGrabType;
using enum eSpecialTrick;

constexpr float kFrontside = -1.0f;
constexpr float kBackside = 1.0f;

// Flips count whole turns and halfSpins half turns, so 1 and 3 * kBackside mean one front flip
// with 540 degrees of spin to the backside.
struct Recipe {
    eSpecialTrick special;
    float flips;     ///< negative for backflips
    float halfSpins; ///< signed by the side
    eGrabType grab = eGrabType::None;
    bool needsSwitch = false;
};

// The autopilot rides up to each jump, and from take-off the test holds the pad itself until the
// landing.
class CourseTest : public RideFixture {
protected:
    void Start(std::string_view trackID) {
        Load(trackID, SnowboardGameDatabase::Instance()->GetLevelDefinition(trackID)->sceneName);
        SkipToGo();
        Scorer().OnSpecialTrick.Subscribe(&Game(), [](const auto&, const auto&) {});
    }

    /// False when the run ends first.
    bool RideUntil(const std::function<bool()>& condition) {
        Autopilot autopilot;
        while (!State().GameOver && !condition()) {
            autopilot.Update();
            Step();
        }
        return !State().GameOver;
    }

    bool RideToAir(eScoringTrickStartType start = eScoringTrickStartType::jump) {
        constexpr float kGoodRise = 4.0f; // m/s
        return RideUntil([&] {
            const SnowboardScoringTrick* trick = Scorer().CurrentTrick();
            // Less than 0.04 s of air catches the take-off itself, so that a trick gets the whole
            // flight, and the rise of more than 4 m/s sorts out small hops.
            return trick && trick->StartType() == start && trick->GetAirTime() > 0.0f && trick->GetAirTime() < 0.04f &&
                   Rider().Body().Velocity().y > kGoodRise;
        });
    }

    static bool IsInAir() { return Rider().PawnMode() == eSnowboardPawnMode::InAir; }

    static void SetStick(Vector2 stick) {
        InputFeed::SetAxis(PadAxis::LeftX, stick.x);
        InputFeed::SetAxis(PadAxis::LeftY, stick.y);
    }

    static void HoldGrab(eGrabType type, bool isHeld) {
        if (type != eGrabType::None)
            InputFeed::SetButton(SnowboardGrabTrick(type).Hand == eGrabHand::Front ? PadButton::B : PadButton::X,
                                 isHeld);
    }

    // Draws one of a hundred even steps and never reaches high itself: Between(0.1, 0.5) ends at
    // 0.496.
    float Between(float low, float high) { return Lerp(low, high, static_cast<float>(m_dice() % 100) / 100.0f); }

    /// With a timing that differs from try to try.
    void Perform(const Recipe& recipe) {
        constexpr float kGrabSeconds = 0.6f;
        const Vector3 secondsEarly{Between(0.1f, 0.5f), Between(0.05f, 0.3f), 0.0f}; // of letting the stick go
        // The share of the flip that has to be done before the spin starts. A negative share lets
        // both start together, while 0.5 with one flip waits until soon.x reaches pi.
        const float flipsBeforeSpin = Between(-0.3f, 0.9f);
        // The SwitchSign factor turns the stick round for a rider in switch, so that the recipe's
        // side stays the same.
        const float spin = Sign(recipe.halfSpins) * static_cast<float>(Scorer().CurrentTrick()->SwitchSign());

        SetStick(recipe.grab == Melon ? Vector2(-1, 0) : recipe.grab == Tail ? Vector2(0, -1) : Vector2());
        HoldGrab(recipe.grab, true);
        // Button and stick together choose the grab. These two steps let it register before the
        // loop below takes the stick for flips and spins.
        Step(2);

        Vector3 turned;
        bool isFlipping = recipe.flips != 0.0f;
        bool isSpinning = recipe.halfSpins != 0.0f;
        while (IsInAir()) {
            // In the rider's own axes x is the flip and y the spin. World axes would mix the two
            // as soon as the body tilts.
            const Vector3 rate = Rider().GetTransform().DirectionToLocal(Rider().Body().AngularVelocity());
            turned += rate * kFrame;
            // The body keeps turning after the stick is let go, so this looks ahead. At 8 rad/s
            // with a lead of 0.3 s, a flip of 6.28 rad is let go at 3.88.
            const Vector3 soon = glm::abs(turned + rate * secondsEarly);
            const float flipAngle = std::abs(recipe.flips) * 2.0f * kPi;
            // Once the target is within reach the flag stays off, so the stick does not come back
            // even if the rate falls again. The spin works the same way.
            isFlipping &= soon.x < flipAngle;
            isSpinning &= soon.y < std::abs(recipe.halfSpins) * kPi;

            const bool maySpin = isSpinning && soon.x >= flipAngle * flipsBeforeSpin;
            SetStick({maySpin ? spin : 0.0f, isFlipping ? Sign(recipe.flips) : 0.0f});
            HoldGrab(recipe.grab, Rider().AirTime() < kGrabSeconds);
            Step();
        }
        SetStick({});
        HoldGrab(recipe.grab, false);
    }

    /// Tries at one air after another, run after run, as a player would.
    bool Lands(std::string_view trackID, eScoringTrickStartType start, const Recipe& recipe) {
        constexpr int kTries = 100;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            // The run ended before a fitting jump came. Starting over uses up one of the 100
            // tries.
            if (!RideToAir(start)) {
                Start(trackID);
                continue;
            }
            // Holding a shared pointer keeps the trick alive past the landing, when the scorer may
            // have moved on to another.
            const auto trick = Scorer().CurrentTrick()->shared_from_this();
            const Recipe turnRound{none, 0, 1};
            // A recipe for switch cannot begin in the normal stance, so this air goes on a half
            // turn, and a later one may then start in switch.
            Perform(recipe.needsSwitch && !trick->IsSwitched() ? turnRound : recipe);
            RunFor(0.2f);
            if (trick->OnlySpecialTrick() == recipe.special && std::ranges::count(Player().ConsumedTricks(), trick) > 0)
                return true;
        }
        return false;
    }

    void ExpectAllLanded(std::string_view trackID, eScoringTrickStartType start,
                         std::initializer_list<Recipe> recipes) {
        // The best spinner, fully trained.
        Profile().currentCharacterID = "DB_CHARACTER_LUCAS";
        Profile().SetCharacterSpin("DB_CHARACTER_LUCAS", 0.4f);
        Start(trackID);
        for (const Recipe& recipe : recipes)
            EXPECT_TRUE(Lands(trackID, start, recipe)) << EnumToString(recipe.special);
    }

private:
    // Default-seeded, so the tries differ from each other but every run of a test draws the same
    // numbers.
    std::mt19937 m_dice;
};

TEST_F(CourseTest, TheSpecialTricksOfAJumpCanBeLanded) {
    ExpectAllLanded("DB_BIGAIR_JAPAN_01", eScoringTrickStartType::jump,
                    {{wild_cat, -1, 0, Melon},
                     {tamedog, 1, 0, Melon},
                     {lando_roll, 0, 3 * kFrontside, Method},
                     {misty_flip, 1, 3 * kBackside, Indy},
                     {chicane, 1, 1 * kFrontside},
                     {rodeo_flip, -1, 4 * kBackside, Indy},
                     {ninety_roll, -1, 1 * kBackside},
                     {rip_flip, -1, 2 * kFrontside, Method},
                     {corkscrew, 1, 8 * kBackside, Method}});
}

TEST_F(CourseTest, TheSpecialTricksOfAPipeCanBeLanded) {
    ExpectAllLanded("DB_HALFPIPE_ALPS_01", eScoringTrickStartType::halfpipe,
                    {{crippler, -1, 3 * kFrontside, Tail},
                     {mctwist, 1, 3 * kBackside},
                     {haakon_flip, -1, 4 * kFrontside, eGrabType::None, true},
                     {chucky_flip, -1, 3 * kBackside, Indy},
                     {sato_flip, 1, 3 * kFrontside}});
}

TEST_F(CourseTest, ARunBuildsAComboLosesItInAFallAndStillEarnsItsPrizes) {
    Start(kFirstTrack);
    const auto combo = [] { return Scorer().ScoringMultiplier().UIMultiplier(); };
    ASSERT_TRUE(RideUntil([&] { return combo() > 1; }));

    // A flip held into the snow.
    while (Rider().PawnMode() != eSnowboardPawnMode::Bailed) {
        ASSERT_TRUE(RideToAir());
        const std::int64_t score = Player().Score;
        SetStick({0.6f, -0.8f});
        ASSERT_TRUE(RunUntil([] { return !IsInAir(); }));
        SetStick({});
        RunFor(0.2f);
        // Checked at each landing: the score stays the same exactly when the rider fell. After a
        // landing that did score, the loop goes round for another jump.
        EXPECT_EQ(Player().Score == score, Rider().PawnMode() == eSnowboardPawnMode::Bailed);
    }
    EXPECT_EQ(combo(), 1);

    RideUntil([] { return false; });
    EXPECT_TRUE(Player().hasCompletedTrack);
    EXPECT_THAT(Player().unlockedItems, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(Player().unlockedObjectives, testing::Not(testing::IsEmpty()));
}

TEST_F(CourseTest, TheReplayedRiderKeepsToTheRecordedLine) {
    Start(kFirstTrack);
    std::map<int, Vector3> line;
    RideUntil([&] {
        line[TQWorldInfo::GlobalFixedFrameCount()] = Rider().Body().Position();
        return false;
    });
    ASSERT_TRUE(RunUntil([] { return SnowboardGame::Active() && Game().IsReplay() && !Game().Controllers().empty(); }));

    const auto frame = [] { return World().ReplayDispatcher().NetworkHashPlayer()->PlaybackFrame(); };
    // The player is checked first because frame() dereferences it.
    ASSERT_TRUE(
        RunUntil([&] { return World().ReplayDispatcher().NetworkHashPlayer() && frame() > line.begin()->first; }));
    float worst = 0.0f;
    float sum = 0.0f;
    int count = 0;
    // Stopping 10 frames before the last key keeps lower_bound from returning end(). Where a frame
    // was not recorded, it gives the next one that was.
    for (; frame() < line.rbegin()->first - 10; ++count, Step()) {
        const float error = Distance(Rider().Body().Position(), line.lower_bound(frame())->second);
        worst = std::max(worst, error);
        sum += error;
    }
    EXPECT_LT(worst, 3.0f);
    EXPECT_LT(sum / static_cast<float>(count), 1.0f);
}

} // namespace
