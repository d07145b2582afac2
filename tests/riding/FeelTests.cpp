// What the rider's tuning promises to the player and to the courses. Each run prints what it measured.

#include "RiderTest.h"

namespace TQ_SnowboardGame {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Lies inside the 16 to 19 band that the hands-off check demands, so tests that set off at this
// speed start close to what the rider settles at.
constexpr float kCruise = 17.5f;

class FeelTest : public RiderTest, public testing::WithParamInterface<int> {
protected:
    // The parameter is a frame rate: 30 gives frames of 0.033 s. The bounds below are the same at
    // all three rates, so tuning that depends on frame length shows up as a failure at one of
    // them.
    FeelTest() { m_frameSeconds = 1.0f / GetParam(); }

    // Prints before it checks, so the figure is there for passing runs too. Both bounds are
    // inclusive, and a miss does not stop the test.
    static void ExpectBetween(std::string_view what, float value, float low, float high) {
        fmt::print("{}: {:.2f}\n", what, value);
        EXPECT_THAT(value, AllOf(Ge(low), Le(high))) << what;
    }

    // Taken from the motion and not from the board: 0 is straight along +z, positive is towards
    // +x, so moving by (1, 0, 1) gives 45.
    float Heading() const { return std::atan2(Velocity().x, Velocity().z) * kRadToDeg; }
    /// Degrees between the board, either end first, and its motion.
    float Skid() const {
        const float angle = Angle(Pawn().GetTransform().Forward(), Velocity());
        // Riding tail first is no skid: an angle of 170 degrees counts as 10.
        return std::min(angle, 180.0f - angle);
    }
    void ExpectRidesAway() {
        // A second for the landing to settle before the skid is judged. The stick still acts
        // during it, so callers let go of it first.
        Ride(1.0f);
        EXPECT_FALSE(Heard("Bail"));
        EXPECT_EQ(Mode(), OnGround);
        EXPECT_LT(Skid(), 5.0f);
    }
    /// The little that a player does on a rail: push against the lean.
    void KeepBalance() { m_stick.x = std::abs(Pawn().Balance()) > 0.1f ? -Sign(Pawn().Balance()) : 0.0f; }
};

INSTANTIATE_TEST_SUITE_P(Riding, FeelTest, testing::Values(30, 60, 144),
                         [](const auto& info) { return fmt::format("{}fps", info.param); });

TEST_P(FeelTest, CruisesAndTucksAtTheSpeedsThatCoursesAreBuiltFor) {
    for (const float slope : {12.0f, 15.0f, 30.0f}) {
        const TestHill hill(slope);
        SetOff(hill, 5.0f);
        Ride(20.0f);
        const float cruising = Speed();
        m_stick.y = 1.0f;
        Ride(20.0f);
        // The steepest slope has no promise for hands-off riding, just the higher ceiling of 40
        // for the tuck.
        if (slope <= 15.0f)
            ExpectBetween(fmt::format("hands off on {}", slope), cruising, 16.0f, 19.0f);
        ExpectBetween(fmt::format("tucked on {}", slope), Speed(), 24.0f, slope <= 15.0f ? 34.0f : 40.0f);
        EXPECT_THAT(Events(), testing::IsEmpty()) << "left smooth snow";
    }
}

TEST_P(FeelTest, BrakesToADeadStopAndPushesOffStraight) {
    for (const float slope : {0.0f, 14.0f, 25.0f}) {
        const TestHill hill(slope);
        SetOff(hill, kCruise);
        const Vector3 start = Position();
        m_stick.y = -1.0f;
        ASSERT_TRUE(RideUntil(Idle, 6.0f));
        ExpectBetween("metres to stop", Distance(start, Position()), 8.0f, 40.0f);

        m_stick = {};
        // Four seconds to come to rest, then two in which the rider may not creep by more than a
        // millimetre, even on the 25 degree slope.
        Ride(4.0f);
        const Vector3 resting = Position();
        Ride(2.0f, [&] { ASSERT_THAT(Position(), IsNear(resting, 0.001f)); });

        // Noted before pushing off, and flattened to the horizontal so that it compares with
        // Heading, which ignores the slope as well.
        const float facing = SignedAngle(kForward, ProjectOnPlane(Pawn().GetLookVector(), kUp), kUp);
        m_stick.y = 1.0f;
        Ride(2.0f);
        EXPECT_GT(Speed(), 10.0f);
        ExpectBetween("degrees off line", std::abs(DeltaAngle(facing, Heading())), 0.0f, 8.0f);
    }
}

TEST_P(FeelTest, CarvesHardWithALeanAndWithoutSpinningOut) {
    const TestHill hill(13.0f);
    for (const float speed : {kCruise, 28.0f}) {
        SetOff(hill, speed);
        const float before = Heading();
        m_stick.x = 1.0f;
        float worstSkid = 0.0f;
        Ride(1.0f, [&] { worstSkid = std::max(worstSkid, Skid()); });
        ExpectBetween("degrees in the first second", Heading() - before, speed == kCruise ? 60.0f : 40.0f, 90.0f);
        ExpectBetween("skid", worstSkid, 0.0f, 15.0f);

        // Normal cross velocity points to the right of the motion, which is the inside of this
        // turn. An upright rider is at 90 degrees to it and so leans 0; an angle of 65 means a
        // lean of 25.
        const Vector3 inwards = Normalized(Cross(Pawn().GroundNormal, Velocity()));
        ExpectBetween("lean", 90.0f - Angle(Pawn().GetTransform().Up(), inwards), 15.0f, 35.0f);
        EXPECT_THAT(Events(), testing::IsEmpty());
    }
}

TEST_P(FeelTest, AFlatOllieLastsASecond) {
    const TestHill flat(0.0f);
    SetOff(flat, 16.0f);
    // However the frames fall against the physics steps.
    for (int jump = 0; jump < 6; ++jump) {
        // Runs zero to five extra frames, so each take-off falls at another moment.
        Step(jump, m_frameSeconds);
        Ollie();
        ExpectBetween("flat ollie", Fly().seconds, 0.92f, 1.05f);
        ExpectRidesAway();
    }
}

TEST_P(FeelTest, KickersAndBigAirsGiveTheirAirTime) {
    // The last two numbers bound the seconds in the air. The first two rows share a kicker and a
    // speed, and differ only in the ollie.
    const struct {
        float slope, height, angle, speed;
        bool ollie;
        float low, high;
    } jumps[] = {
        {13.0f, 2.1f, 23.0f, kCruise, false, 1.5f, 2.0f},
        {13.0f, 2.1f, 23.0f, kCruise, true, 2.0f, 2.5f},
        {20.0f, 4.0f, 32.0f, 26.0f, false, 2.6f, 3.4f},
    };
    for (const auto& jump : jumps) {
        constexpr float kLip = 45.0f;
        TestHill hill(jump.slope);
        hill.AddKicker(kLip, jump.height, jump.angle);
        SetOff(hill, jump.speed);
        if (jump.ollie) {
            // Waits until z passes 33. At 17.5 m/s that leaves about 0.7 s of run-up in which to
            // jump before the lip.
            ASSERT_TRUE(RideUntil([&] { return Position().z > kLip - 12.0f; }));
            Ollie();
        }
        // Without an ollie the rider is still at the start here. The 45 metres to the lip take
        // over two seconds, so the bounds hold only if Fly counts from take-off.
        ExpectBetween("kicker", Fly().seconds, jump.low, jump.high);
        ExpectRidesAway();
    }
}

TEST_P(FeelTest, SpinsAndFlipsTakeASecondAndForgiveALooseRelease) {
    const TestHill hill(13.0f);
    for (const Vector2& key : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}}) {
        for (const float heldSeconds : {0.65f, 0.75f, 0.85f}) {
            SCOPED_TRACE(fmt::format("key {} {}, held {}", key.x, key.y, heldSeconds));
            SetOff(hill, kCruise);
            Ollie();
            m_stick = key;
            const Flight flight =
                Fly([&](const Flight& soFar) { m_stick = soFar.seconds < heldSeconds ? key : Vector2{}; });
            // The length of the turn vector measures spins and flips alike, in either direction.
            // The three hold times lie 0.2 s apart, yet all must end near one full turn.
            ExpectBetween("degrees turned", Length(flight.turned), 320.0f, 420.0f);
            ExpectRidesAway();
            EXPECT_FALSE(Pawn().reversedStance);
            ExpectBetween("degrees off line", std::abs(Heading()), 0.0f, 15.0f);
        }
    }
}

TEST_P(FeelTest, ASwitchOfStanceOrAHalfTurnKeepsTheLine) {
    const TestHill hill(13.0f);
    SetOff(hill, kCruise);
    Pawn().SwitchStance(eReorientDirection::Left);
    ExpectRidesAway();
    // The board now points backwards while the ride goes on down the hill, which is why Skid has
    // to accept either end.
    EXPECT_LT(Pawn().GetTransform().Forward().z, -0.9f);
    ExpectBetween("degrees off line", std::abs(Heading()), 0.0f, 15.0f);

    Ollie();
    // Holding for 0.4 s, about half of what a full turn takes, gives a half turn. It starts from
    // the switched stance, so landing it brings reversedStance back to false.
    Fly([&](const Flight& soFar) { m_stick.x = soFar.seconds < 0.4f ? 1.0f : 0.0f; });
    ExpectRidesAway();
    EXPECT_FALSE(Pawn().reversedStance);
    EXPECT_GT(Speed(), 16.0f);
}

TEST_P(FeelTest, EveryGrabFitsIntoAnOllie) {
    m_animated = true;
    const TestHill hill(13.0f);
    // Counts through the enum by value and leaves out 0. This relies on the values having no gaps
    // and on Indy being the last; a grab added after it would not be tested.
    for (int number = 1; number <= static_cast<int>(eGrabType::Indy); ++number) {
        const auto type = static_cast<eGrabType>(number);
        SetOff(hill, kCruise);
        Ollie();
        Pawn().TryDoGrabTrick(SnowboardGrabTrick(type));
        // The release is asked for again on each frame after 0.6 s, so asking once more when the
        // grab is already ending must do no harm.
        Fly([&](const Flight& soFar) {
            if (soFar.seconds > 0.6f)
                Pawn().TryReleaseGrab();
        });
        ExpectRidesAway();
        const std::string name = EnumToString(type);
        EXPECT_THAT(Events(), testing::IsSupersetOf({"Reach " + name, "Hold " + name, "Release " + name}));
    }
}

TEST_P(FeelTest, EverySlideCatchesARailFromAnOllieBesideItAndRidesItOut) {
    TestHill hill(13.0f);
    // The rail lies 1.2 metres to the side and runs from z 28 for 36 metres, to 64. Passing z 63
    // below therefore means that it was ridden to its end.
    hill.AddRail(1.2f, 28.0f, 36.0f, 0.65f);
    for (const eGrindType type : {eGrindType::FiftyFifty, eGrindType::NoseSlide, eGrindType::TailSlide,
                                  eGrindType::BoardSlide, eGrindType::LipSlide}) {
        SetOff(hill, kCruise);
        Ollie();
        Ride(0.4f);
        // The pawn is told just a direction, not the trick. Which slide came of it is checked by
        // name in the EndGrind event.
        Pawn().StartTryGrind(SnowboardGrindTrick(type, eGrindSide::Frontside).Direction);
        ASSERT_TRUE(RideUntil(Grinding, 1.0f));
        // Gives the board time to be drawn onto the rail before its distance from it is held to 5
        // cm.
        Ride(0.4f, [&] { KeepBalance(); });
        while (Mode() == Grinding) {
            const SnowboardPhysicsComponent& physics = Pawn().PhysicsComponent();
            const Vector3 board = physics.GetWorldGrindPoint();
            ASSERT_NEAR(board.x, 1.2f, 0.05f);
            KeepBalance();
            Frame();
        }
        // KeepBalance leaves its last push on the stick, which would steer the rider after the
        // rail.
        m_stick = {};
        EXPECT_GT(Position().z, 63.0f);
        ExpectRidesAway();
        EXPECT_TRUE(Heard("EndGrind " + EnumToString(type)));
        EXPECT_FALSE(Heard("LostBalance"));
    }
}

TEST_P(FeelTest, ARailThrowsOffARiderWhoDoesNotBalanceButNotOneWhoDoes) {
    TestHill hill(13.0f);
    hill.AddRail(0.0f, 20.0f, 120.0f, 0.65f);
    for (const bool balancing : {false, true}) {
        SetOff(hill, kCruise);
        Pawn().StartTryGrind(eGrindDirection::Center);
        ASSERT_TRUE(RideUntil(Grinding, 1.0f));
        const float start = Time::Now();
        // Holds 0.2 s of readings, 12 of them at 60 fps, and starts with zeros. Each frame adds
        // one at the back and drops the oldest, so the front is always that far behind.
        std::vector<float> seen(RoundToInt(0.2f / m_frameSeconds)); // a player reacts to the lean of a moment ago
        while (Mode() == Grinding) {
            seen.push_back(Pawn().Balance());
            // Guesses ahead from the two oldest readings, 0.4 s on from a balance that is 0.2 s
            // old. At 60 fps, 0.10 followed by 0.11 is a change of 0.6 a second, so 0.34 is
            // expected and the stick pushes to -1.
            const float expected = seen.front() + 0.4f * (seen[1] - seen.front()) / m_frameSeconds;
            seen.erase(seen.begin());
            m_stick.x = balancing && std::abs(expected) > 0.15f ? -Sign(expected) : 0.0f;
            Frame();
        }
        ExpectBetween("seconds on the rail", Time::Now() - start, balancing ? 5.0f : 1.8f, balancing ? 15.0f : 3.0f);
        m_stick = {};
        Ride(1.0f);
        ExpectRidesAway();
    }
}

TEST_P(FeelTest, ThePipeThrowsTheRiderAboveTheLipAndTakesThemBackWallAfterWall) {
    constexpr float kRadius = 6.0f;
    TestHill hill(16.0f);
    hill.AddPipe(kRadius, 21.0f);
    SetOff(hill, 14.0f, 25.0f);
    for (int wall = 0; wall < 8; ++wall) {
        SCOPED_TRACE(wall);
        // Steers across the flat bottom, as a player would.
        const float side = wall % 2 == 0 ? 1.0f : -1.0f;
        ASSERT_TRUE(RideUntil([&] {
            const bool onFlat = std::abs(Position().x) < 5.0f;
            // Steers only on the flat and only until the heading is 40 degrees towards the wall;
            // from there the wall itself turns the rider.
            m_stick.x = onFlat && side * Heading() < 40.0f ? side : 0.0f;
            return Mode() == InAir;
        }));
        float aboveLip = 0.0f;
        const Flight flight = Fly([&](const Flight& soFar) {
            // The lip drops along the slope, so the height is taken from the hill's surface at the
            // rider's own z.
            aboveLip = std::max(aboveLip, Position().y - hill.PointAt(0.0f, Position().z).y - kRadius - 0.5f);
            // The first four walls are plain airs; the last four add a spin and must meet the same
            // bounds.
            m_stick.x = wall >= 4 && soFar.seconds < 0.8f ? 1.0f : 0.0f;
        });
        ExpectBetween("metres above the lip", aboveLip, 1.5f, 8.0f);
        ExpectBetween("seconds", flight.seconds, 1.2f, 2.8f);
        // Multiplying by the side folds both walls into one figure. 10.5 is half of the 21 given
        // to AddPipe.
        EXPECT_NEAR(side * Position().x, 10.5f, 0.5f);
    }
    EXPECT_FALSE(Heard("Bail"));
}

TEST_P(FeelTest, EveryBailEndsInRidingAgain) {
    m_animated = true;
    const TestHill hill(13.0f);
    // The first two rows never let go of a grab, and speed alone decides between Fall and Extreme.
    // The others start turning at fromSeconds and hold the key until they land, so they come down
    // part-way round.
    const struct {
        eBailType type;
        float speed;
        Vector2 key;
        float fromSeconds;
        bool grab;
    } falls[] = {
        {eBailType::Fall, 14.0f, {}, 0.0f, true},
        {eBailType::Extreme, 30.0f, {}, 0.0f, true},
        {eBailType::SlideForward, kCruise, {-1, 0}, 0.67f, false},
        {eBailType::SlideBackward, kCruise, {1, 0}, 0.67f, false},
        {eBailType::Fall, kCruise, {0, 1}, 0.25f, false},
    };
    for (const auto& fall : falls) {
        SCOPED_TRACE(EnumToString(fall.type));
        SetOff(hill, fall.speed);
        Ollie();
        if (fall.grab)
            Pawn().TryDoGrabTrick(SnowboardGrabTrick(eGrabType::Indy));
        Fly([&](const Flight& soFar) { m_stick = soFar.seconds > fall.fromSeconds ? fall.key : Vector2{}; });
        ASSERT_TRUE(RideUntil(Bailed, 0.2f));
        EXPECT_EQ(Pawn().bailType, fall.type);

        const float start = Time::Now();
        // Standing up is not enough: the rider must be on the ground and faster than 8. The flag
        // below then shows that this took no respawn.
        ASSERT_TRUE(RideUntil([&] { return Mode() == OnGround && Speed() > 8.0f; }));
        ExpectBetween("seconds until riding", Time::Now() - start, 2.0f, 6.0f);
        ExpectBetween("degrees off line", std::abs(Heading()), 0.0f, 25.0f);
        EXPECT_FALSE(m_controller->RequiresPawnRespawn);
    }
}

TEST_P(FeelTest, ClippingATreeCostsSpeedButNotTheRun) {
    TestHill hill(13.0f);
    // Half a metre off the line, so it is a glancing hit. Reaching z 40 proves that the rider got
    // past the trunk at z 30.
    hill.AddTree(0.5f, 30.0f);
    SetOff(hill, 25.0f);
    Ride(5.0f, [&] { ASSERT_LT(Angle(Pawn().GetTransform().Up(), kUp), 60.0f); });
    EXPECT_TRUE(Heard("Bump"));
    EXPECT_GT(Position().z, 40.0f);
}

TEST_P(FeelTest, ARiderWhoIsHemmedInIsRespawnedButNotOneWhoJumpsAllTheWayDown) {
    TestHill hill(13.0f);
    SetOff(hill, 3.0f);
    for (int jump = 0; jump < 6; ++jump) {
        Ollie();
        Fly();
    }
    EXPECT_FALSE(m_controller->RequiresPawnRespawn);

    SetOff(hill, 3.0f);
    // Sets 36 trunks in a ring 1.5 metres away, about 0.26 metres apart. No frame runs in the
    // loop, so Position stays the centre.
    for (float degrees = 0.0f; degrees < 360.0f; degrees += 10.0f) {
        const Vector3 trunk = Position() + AngleAxis(degrees, kUp) * kForward * 1.5f;
        hill.AddTree(trunk.x, trunk.z);
    }
    m_stick.y = 1.0f;
    EXPECT_TRUE(RideUntil([&] { return m_controller->RequiresPawnRespawn; }));
}

} // namespace
} // namespace TQ_SnowboardGame
