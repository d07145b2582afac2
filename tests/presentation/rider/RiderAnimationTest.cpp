/*
 * Rides an animated pawn on a test hill and checks its pose, its animator states and the grab
 * events it reports. A test sets the rider off, drives it by stick or pawn calls, lets frames pass
 * and then measures body parts against the snow, the rail or the direction of travel. The grab
 * tests go through Launch, which clears the event list so that only the grabs that follow are
 * counted. The frame length, the stick and the event list are shared fixture state, so the order
 * of setting them, riding and reading matters.
 */
#include "engine/animation/Animator.h"
#include "presentation/rider/SnowboardHandIK.h"
#include "riding/RiderTest.h"

namespace TQ_SnowboardGame {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class RiderAnimationTest : public RiderTest {
protected:
    RiderAnimationTest() { m_animated = true; }

    /// High enough for any number of grabs.
    void Launch() {
        Ollie();
        // A failed assertion here leaves only this helper and not the calling test, and the rider
        // then gets no extra height.
        ASSERT_TRUE(RideUntil(InAir));
        Pawn().Body().SetVelocity(Velocity() + kUp * 25.0f);
        Events().clear();
    }

    Transform& Part(std::string_view name) { return Pawn().GetObject().FindDescendant(name)->GetTransform(); }
    Animator& Model() { return *Pawn().GetObject().GetComponentInChildren<Animator>(); }
    std::string_view State() { return Model().StateName(0); }
    // Measures straight up from the snow at the part's own x and z, not at right angles to the
    // slope. A negative result means that the part is below the surface.
    float HeightOf(std::string_view part) {
        const Vector3 at = Part(part).Position();
        return at.y - m_hill.PointAt(at.x, at.z).y;
    }

    TestHill m_hill{12.0f};
};

TEST_F(RiderAnimationTest, EveryGrabIsHeldAndLetGoAtAnyFrameRate) {
    for (const float rate : {15.0f, 60.0f, 144.0f}) {
        m_frameSeconds = 1.0f / rate;
        for (int type = 1; type <= 10; ++type) {
            // The numbers 1 to 10 are cast straight to eGrabType, so a grab numbered outside that
            // range would not be covered.
            const SnowboardGrabTrick grab(static_cast<eGrabType>(type));
            const std::string name = EnumToString(grab.Type());
            SCOPED_TRACE(fmt::format("{} at {} frames a second", name, rate));
            SetOff(m_hill, 10.0f);
            Launch();
            Pawn().TryDoGrabTrick(grab);
            ASSERT_TRUE(RideUntil([&] { return Pawn().CurrentGrabTrick() == grab; }, 0.6f));
            // Holding on for 1.2 s gives a repeated Reach or Hold time to appear in the event
            // list.
            Ride(1.2f);
            Pawn().TryReleaseGrab();
            ASSERT_TRUE(RideUntil([&] { return !Pawn().GrabInProgress(); }, 0.6f));
            // The whole list has to match in order, so a doubled or missing event fails as well as
            // a wrong one.
            EXPECT_THAT(Events(), ElementsAre("Reach " + name, "Hold " + name, "Release " + name));
        }
    }
}

TEST_F(RiderAnimationTest, AGrabLetGoAtAnyMomentLeavesRoomForTheNext) {
    // The release moves from 1 to 19 frames after the grab, so that it can fall at different
    // points of the movement. Indy must then reach its hold within a second.
    for (int heldFrames = 1; heldFrames < 20; ++heldFrames) {
        SCOPED_TRACE(heldFrames);
        SetOff(m_hill, 10.0f);
        Launch();
        Pawn().TryDoGrabTrick(SnowboardGrabTrick(eGrabType::Melon));
        Step(heldFrames);
        Pawn().TryReleaseGrab();
        Step();
        Pawn().TryDoGrabTrick(SnowboardGrabTrick(eGrabType::Indy));
        EXPECT_TRUE(RideUntil([&] { return Heard("Hold Indy"); }, 1.0f));
    }
}

TEST_F(RiderAnimationTest, TheEndOfOneGrabsAnimationDoesNotRestartTheNextGrab) {
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        m_frameSeconds = 1.0f / rate;
        for (const bool touchesDown : {false, true}) {
            // The shortest hold, 0.03 s, is less than one frame at 30 fps (0.033 s) but more than
            // four at 144 fps (0.007 s each).
            for (const float heldSeconds : {0.03f, 0.1f, 0.5f}) {
                SCOPED_TRACE(fmt::format("{} fps, held {} s, touches down: {}", rate, heldSeconds, touchesDown));
                SetOff(m_hill, 10.0f);
                Launch();
                Pawn().TryDoGrabTrick(SnowboardGrabTrick(eGrabType::Melon));
                Ride(heldSeconds);
                Pawn().TryReleaseGrab();
                Frame();
                if (touchesDown) {
                    // The mode is set by hand for one frame while the rider is still high up,
                    // which imitates a brief touch of the snow between the two grabs.
                    Pawn().SetPawnMode(OnGround);
                    Frame();
                }
                Pawn().TryDoGrabTrick(SnowboardGrabTrick(eGrabType::Indy));
                EXPECT_TRUE(RideUntil([&] { return Heard("Hold Indy"); }, 1.0f));
                // Hearing the hold is not enough: a grab that was restarted would get there too,
                // but with a second reach.
                EXPECT_EQ(std::ranges::count(Events(), "Reach Indy"), 1);
            }
        }
    }
}

TEST_F(RiderAnimationTest, TheHandIsPressedToTheBoardOnlyWhileAGrabLasts) {
    for (const bool heldIntoTheLanding : {false, true}) {
        SCOPED_TRACE(heldIntoTheLanding);
        SetOff(m_hill, 10.0f);
        const SnowboardHandIK& hand = *Pawn().GetObject().GetComponentInChildren<SnowboardHandIK>();
        Launch();
        Pawn().TryDoGrabTrick(SnowboardGrabTrick(eGrabType::Melon));
        Ride(0.6f);
        // The comparison is exact, so the weight has to arrive at its full value and not merely
        // approach it. The same goes for the zero below.
        EXPECT_EQ(hand.IKWeight(), 1.0f);
        if (!heldIntoTheLanding)
            Pawn().TryReleaseGrab();
        // When the grab was not released, it is the landing that has to end it. The 0.3 s that
        // follow leave time for the weight to fade out.
        ASSERT_TRUE(RideUntil([&] { return !Pawn().GrabInProgress(); }));
        Ride(0.3f);
        EXPECT_EQ(hand.IKWeight(), 0.0f);
    }
}

TEST_F(RiderAnimationTest, EveryBailLiesOnTheSnowAndEndsInRiding) {
    for (const eBailType type :
         {eBailType::Fall, eBailType::SlideForward, eBailType::SlideBackward, eBailType::Extreme}) {
        SCOPED_TRACE(EnumToString(type));
        SetOff(m_hill, 14.0f);
        Pawn().Bail(type);
        Ride(1.1f);
        // Allows 0 to 0.4 above the snow, so a body that sinks in fails as well as one that
        // hovers.
        EXPECT_NEAR(HeightOf("root"), 0.2f, 0.2f);
        ASSERT_TRUE(RideUntil(OnGround, 5.0f));
        // The rider must get up where it lies; being put back by a respawn would also end in
        // riding. The head above 1 then shows that it really stands.
        EXPECT_FALSE(Heard("Respawn"));
        EXPECT_GT(HeightOf("head"), 1.0f);
    }
}

TEST_F(RiderAnimationTest, TheBoardStaysOnTheSnowThroughCarvesAndCrouches) {
    SetOff(m_hill, 14.0f);
    // Accepts -0.02 to 0.10 in every frame. The assertion returns from the lambda only, so the
    // ride goes on after a failure.
    const auto checkBoard = [&] { ASSERT_NEAR(HeightOf("Deck"), 0.04f, 0.06f); };
    m_stick.x = 1.0f;
    Ride(0.7f, checkBoard);
    m_stick.x = -1.0f;
    Ride(1.0f, checkBoard);
    m_stick.x = 0.0f;
    Ride(0.7f, checkBoard);

    // Measured with the stick back at zero, so that the crouch is compared with an upright rider
    // and not with one leaning into a carve.
    const float standing = HeightOf("root");
    Pawn().PrepareJump();
    Ride(0.7f, checkBoard);
    EXPECT_LT(HeightOf("root"), standing - 0.15f);
}

TEST_F(RiderAnimationTest, TheRiderLooksDownhillInEitherStance) {
    SetOff(m_hill, 14.0f);
    // Two switches in the same direction take the rider through both stances, and the expected
    // layer weight follows whichever one is current.
    for (int turn = 0; turn < 2; ++turn) {
        Pawn().SwitchStance(eReorientDirection::Left);
        Ride(2.0f);
        EXPECT_NEAR(Model().LayerWeight(1), Pawn().reversedStance ? 1.0f : 0.0f, 0.01f);
        // A dot product above 0.9 keeps the head within about 26 degrees of the direction of
        // travel.
        EXPECT_GT(Dot(Part("head").Forward(), Normalized(Velocity())), 0.9f);
        EXPECT_GT(Part("Deck").Up().y, 0.9f);
    }
}

TEST_F(RiderAnimationTest, EachSlideRestsItsPartOfTheBoardOnTheRail) {
    constexpr float kRailHeight = 0.6f;
    m_hill.AddRail(0.0f, 14.0f, 40.0f, kRailHeight);
    const struct {
        eGrindDirection direction;
        bool across;
        float onRail; ///< along the board, from its middle towards the tail
    } cases[] = {{eGrindDirection::Center, false, 0.0f},
                 {eGrindDirection::Left, true, 0.0f},
                 {eGrindDirection::Right, true, 0.0f},
                 {eGrindDirection::Up, true, -0.4f},
                 {eGrindDirection::Down, true, 0.4f}};
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.direction));
        SetOff(m_hill, 12.0f);
        Pawn().StartTryGrind(test.direction);
        ASSERT_TRUE(RideUntil(Grinding));
        Ride(0.6f);
        // The deck's local right axis runs towards its tail, so Down tests the point 0.4 behind
        // the middle and Up the point 0.4 ahead of it. That point has to lie within 0.1 of the top
        // of the rail.
        const Vector3 touching = Part("Deck").PointToWorld(kRight * test.onRail);
        EXPECT_THAT(touching, IsNear(m_hill.PointAt(0.0f, touching.z) + kUp * kRailHeight, 0.1f));
        // Above 0.7 the deck's length is turned more than about 45 degrees towards the hill's x
        // axis, which counts as lying across the rail.
        EXPECT_EQ(std::abs(Part("Deck").Right().x) > 0.7f, test.across);
    }
}

TEST_F(RiderAnimationTest, AStandingRiderFidgetsAndReactsEvenAtAFewFramesASecond) {
    SetOff(m_hill, 3.0f);
    m_stick.y = -1.0f;
    ASSERT_TRUE(RideUntil(Idle));
    // Set only once the rider is idle, so that braking still runs at the usual rate. At four
    // frames a second the 90 s give about 360 samples of the state.
    m_frameSeconds = 0.25f;
    std::vector<std::string> states;
    // Stored as strings because State returns a view, which should not be kept while the animator
    // moves on.
    Ride(90.0f, [&] { states.emplace_back(State()); });
    EXPECT_THAT(states, IsSupersetOf({"stand", "look", "stretch"}));
    EXPECT_NEAR(Model().Parameter("StandingVerticalInput"), -1.0f, 0.01f);

    using enum eWinLoseReaction;
    const std::pair<eWinLoseReaction, std::string_view> reactions[] = {
        {LoseBad, "lose_bad"},     {LoseMediocre, "lose_mediocre"}, {LoseNotBad, "lose_not_bad"},
        {WinDecent, "win_decent"}, {WinGood, "win_good"},           {WinExcellent, "win_excellent"}};
    for (const auto& [reaction, state] : reactions) {
        Pawn().ReactWinLose(reaction);
        Ride(1.0f);
        EXPECT_EQ(State(), state);
    }
}

} // namespace
} // namespace TQ_SnowboardGame
