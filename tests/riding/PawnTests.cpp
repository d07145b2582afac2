/*
 * Checks one rider's mode changes and the order of its events on a 13 degree slope. The fixture
 * sends the rider off at 17 m/s before each test, and RiderTest passes m_stick to the pawn once
 * per simulated frame. A log on the rider records what the pawn announces, and the tests compare
 * it with the expected order. The set-up helpers clear the log when they finish, so a test sees
 * what follows them. Requests for a respawn show up as a flag on the controller instead.
 */
#include "RiderTest.h"
#include "riding/physics/SnowboardCollisionCuller.h"

namespace TQ_SnowboardGame {
namespace {

using testing::ElementsAre;

class PawnTest : public RiderTest {
protected:
    PawnTest() { SetOff(m_hill, 17.0f); }

    // Reading clears the flag, so each call tells whether a request came since the last one.
    bool TakeRespawnRequest() { return std::exchange(m_controller->RequiresPawnRespawn, false); }
    void Stop() {
        m_stick.y = -1.0f;
        ASSERT_TRUE(RideUntil(Idle));
        m_stick = {};
        Events().clear();
    }
    void GetOnRail() {
        // The rail starts 5 m ahead and climbs to its 0.6 m over its first 4 m, so the grind is
        // asked for before there is a rail under the board.
        m_hill.AddRail(Position().x, Position().z + 5.0f, 60.0f, 0.6f);
        Pawn().StartTryGrind(eGrindDirection::Center);
        ASSERT_TRUE(RideUntil(Grinding));
        Ride(0.6f);
        Events().clear();
    }

    TestHill m_hill{13.0f};
};

TEST_F(PawnTest, TheLastModeRequestOfAFrameWinsAndTooManyAskForOneRespawn) {
    Pawn().SetPawnMode(Bailed);
    Pawn().SetPawnMode(Idle);
    EXPECT_TRUE(WasLogged("[Bailed] mode change already queued this frame"));
    Frame();
    EXPECT_THAT(Events(), ElementsAre("Idle"));

    // Asking for the current mode still counts as a request. Fifteen are tolerated and one more
    // asks for a respawn, but old ones expire: the first fifteen are 1.6 s old when the second
    // fifteen arrive, so 30 in all raise nothing.
    const auto request = [&](int times) {
        while (times-- > 0)
            Pawn().SetPawnMode(Mode());
    };
    Ride(3.0f);
    request(15);
    Ride(1.6f);
    request(15);
    EXPECT_FALSE(TakeRespawnRequest());
    request(1);
    EXPECT_TRUE(TakeRespawnRequest());

    request(16);
    EXPECT_FALSE(TakeRespawnRequest()) << "the first is still under way";
    Pawn().NotifyRespawn();
    Pawn().RequestRespawn();
    EXPECT_TRUE(TakeRespawnRequest());
}

TEST_F(PawnTest, AJumpIsAnnouncedBeforeTheAirAndCannotFollowALandingAtOnce) {
    Ollie();
    Fly();
    EXPECT_THAT(Events(), ElementsAre("Jump", "InAir", "OnGround", "Land", "Release None"));
    EXPECT_FALSE(Pawn().inAirFromJump);
    EXPECT_EQ(Pawn().AirTime(), 0.0f);

    Pawn().PrepareJump();
    Pawn().ReleaseJump();
    EXPECT_FALSE(Pawn().IsModeChangePending());
    EXPECT_FALSE(Pawn().preparingToJump);
}

TEST_F(PawnTest, AHopAllowsNoTricksAndLandsWithABoost) {
    Stop();
    m_stick.y = 1.0f;
    Ride(0.3f);
    EXPECT_EQ(Mode(), Idle) << "the hop has to cool down";
    ASSERT_TRUE(RideUntil(InAir));
    Pawn().TryDoGrabTrick(SnowboardGrabTrick(eGrabType::Indy));
    EXPECT_EQ(Pawn().GetSpinFlipInput(false).y, 0.0f);
    Fly();
    EXPECT_THAT(Events(), ElementsAre("Jump", "InAir", "OnGround", "Land", "Release None"));
    EXPECT_NEAR(Length(Pawn().PhysicsComponent().GetVelocityVectorAlongSurface()), 7.0f, 0.1f);
}

TEST_F(PawnTest, RollingOffAnEdgeInATuckDoesNotFlip) {
    m_hill.AddKicker(50.0f, 2.0f, 22.0f);
    // Forward is a tuck on the ground but a flip in the air. The stick stays forward across the
    // edge, so a pawn that took it as flip input would turn far more than 45 degrees.
    m_stick.y = 1.0f;
    EXPECT_LT(Length(Fly().turned), 45.0f);
    EXPECT_THAT(Events(), ElementsAre("LeaveGround", "InAir", "OnGround", "Land", "Release None"));
}

TEST_F(PawnTest, AGrabLetGoBeforeItsHoldIsNeverHeldAndAnotherCanFollow) {
    m_hill.AddKicker(50.0f, 3.0f, 30.0f);
    ASSERT_TRUE(RideUntil(InAir));
    Events().clear();
    Pawn().TryDoGrabTrick(SnowboardGrabTrick(eGrabType::Mute));
    Frame();
    Pawn().TryReleaseGrab();
    Frame();
    // No animation runs here, as m_animated is false, so the test itself reports when a grab is
    // held or fully let go.
    Pawn().OnGrabTrickFullyReleased();

    Pawn().TryDoGrabTrick(SnowboardGrabTrick(eGrabType::Tail));
    Frame();
    Pawn().OnGrabTrickEngaged();
    // Asking for Crail while Tail is held lets Tail go first, and Crail gets no Reach entry within
    // this frame.
    Pawn().TryDoGrabTrick(SnowboardGrabTrick(eGrabType::Crail));
    Frame();
    EXPECT_THAT(Events(), ElementsAre("Reach Mute", "Reach Tail", "Hold Tail", "Release Tail"));
}

TEST_F(PawnTest, AJumpOffARailGoesTheWayOfTheStickWhicheverEndLeads) {
    for (const bool reversed : {false, true}) {
        SetOff(m_hill, 17.0f);
        if (reversed)
            Pawn().SwitchStance(eReorientDirection::Right);
        Ride(reversed ? 6.0f : 0.0f);
        GetOnRail();
        m_stick.x = -1.0f;
        Frame();
        Pawn().ReleaseJump();
        Ride(0.1f);
        EXPECT_THAT(Events(), ElementsAre("Eject", "LeaveGround", "InAir", "EndGrind FiftyFifty"));
        EXPECT_LT(Velocity().x, -3.0f);
        EXPECT_FALSE(Pawn().IsTryingToGrind());
    }
}

TEST_F(PawnTest, AProxyTakesItsModeFromReplicationAlone) {
    Pawn().SetNetAuthority(eNetworkAuthority::SimulatedProxy);
    Pawn().Bail(eBailType::None);
    Pawn().EjectFromGrind(eGrindEjectDirection::Up);
    Frame();
    EXPECT_THAT(Events(), ElementsAre("Bail"));
    EXPECT_EQ(Pawn().bailType, eBailType::Fall);

    Table received;
    received.Set("pendingPawnMode", static_cast<int>(Bailed));
    Pawn().ApplyReplicationData(received, 0.0f);
    Frame();
    EXPECT_EQ(Mode(), Bailed);

    const auto isReplicated = [](const Field& field) { return field.Marker<TQNetworkReplicated>() != nullptr; };
    // Adding or removing a field marked TQNetworkReplicated changes this number, so it has to be
    // updated together with the pawn's fields.
    EXPECT_EQ(std::ranges::count_if(Pawn().GetType().Fields(), isReplicated), 28);
}

TEST_F(PawnTest, AReactionWaitsUntilTheRiderStands) {
    Pawn().ReactWinLose(eWinLoseReaction::WinGood);
    Ride(1.0f);
    EXPECT_THAT(Events(), ElementsAre());
    Stop();
    Ride(1.0f);
    EXPECT_THAT(Events(), ElementsAre("React WinGood"));
}

TEST_F(PawnTest, AModesTimersEndWithIt) {
    m_stick.y = -1.0f;
    ASSERT_TRUE(RideUntil([&] { return Speed() < 0.8f; }));
    m_stick = {};
    // The rider is slow enough for the timer towards Idle to be running when this lift takes the
    // ground away.
    Pawn().GetTransform().SetPosition(Position() + kUp * 3.0f);
    Ride(0.5f);
    EXPECT_EQ(Mode(), InAir) << "the idle timer outlived the ground";

    ASSERT_TRUE(RideUntil(OnGround));
    Stop();
    const FrictionCurve grip = Pawn().PhysicsComponent().LegSpring().sidewaysFriction;
    Pawn().Bail(eBailType::Fall);
    Ride(0.5f);
    Pawn().NotifyRespawn();
    Ride(3.0f);
    EXPECT_FALSE(TakeRespawnRequest()) << "the lying-still timer outlived the bail";
    EXPECT_EQ(Pawn().PhysicsComponent().LegSpring().sidewaysFriction.Evaluate(3.0f), grip.Evaluate(3.0f));
}

TEST_F(PawnTest, ARiderWhoLeavesTheWorldGoesBackToTheLastGroundOrIsRespawned) {
    const Vector3 before = Position();
    Pawn().GetTransform().SetPosition(before + kDown * 20.0f);
    Ride(0.1f);
    EXPECT_THAT(Position(), IsNear(before, 2.5f));
    EXPECT_TRUE(SnowboardCollisionCuller::IsBlocked());
    EXPECT_FALSE(TakeRespawnRequest());

    // The hill ends at x = 400, so this new rider has never touched ground it could be put back
    // on, and only a respawn is left.
    Spawn({5000.0f, 0.0f, 0.0f});
    Ride(0.1f);
    EXPECT_TRUE(TakeRespawnRequest());
    EXPECT_EQ(Position().x, 5000.0f);
}

} // namespace
} // namespace TQ_SnowboardGame
