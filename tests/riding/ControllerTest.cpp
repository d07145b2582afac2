/*
 * Feeds keys, tilt and replicated state to two kinds of controller and reads back from the pawn
 * what got through. The player fixture spawns its controller and sets off downhill while it is
 * constructed, so a test can begin with input at once; keys go through InputFeed and take effect
 * as frames run. The replication fixture needs DriveAs first, because the player info decides
 * whether the rider is treated as remote or replayed.
 */
#include "RiderTest.h"
#include "engine/input/InputFeed.h"
#include "framework/players/TQPlayerState.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardPlayerInfo.h"
#include "riding/controllers/SnowboardPlayerController.h"
#include "riding/controllers/SnowboardReplicationController.h"

namespace TQ_SnowboardGame {
namespace {

class PlayerControllerTest : public RiderTest {
protected:
    PlayerControllerTest() {
        m_controller = m_player =
            Scenes::Spawn("Prefabs/Controllers/SnowboardPlayerController").GetComponent<SnowboardPlayerController>();
        SetOff(m_hill, 17.0f);
    }

    void Hold(Key key, float seconds, float restSeconds = 0.0f) {
        InputFeed::SetKey(key, true);
        RunFor(seconds);
        InputFeed::SetKey(key, false);
        RunFor(restSeconds);
    }

    const TestHill m_hill{13.0f};
    Handle<SnowboardPlayerController> m_player;
};

TEST_F(PlayerControllerTest, TheStrongestSourceSteersForOneFrameUnlessInputIsLocked) {
    // Sources are offered in order within one frame. The largest size wins and a tie keeps the
    // earlier one: -0.8 beats 0.5, and the later 0.8 does not replace it.
    const auto steerBy = [&](std::initializer_list<float> sources) {
        for (const float source : sources)
            m_player->SetPawnSteeringInput(source);
        Step();
        return Pawn().GetSteerInput();
    };
    EXPECT_EQ(steerBy({0.5f, -0.8f, 0.8f}), -0.8f);
    EXPECT_EQ(steerBy({}), 0.0f);

    SnowboardConst::STERRING_TYPE = SteeringSystem::TILT;
    InputFeed::SetAcceleration({0.4f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(steerBy({0.1f}), 0.4f);

    m_player->LockInput();
    EXPECT_EQ(steerBy({1.0f}), 0.0f);
    EXPECT_EQ(Pawn().GetBrakeInput(), 1.0f);
}

TEST_F(PlayerControllerTest, OneHandGrabsAtATimeWhereTheStickPoints) {
    Hold(Key::Space, 0.4f, 0.1f);
    ASSERT_EQ(Mode(), InAir);
    InputFeed::SetKey(Key::J, true);
    // J stays down while Left is tapped, and L joins later. The first hand keeps its grab until J
    // is released; then L's hand gets its turn.
    Hold(Key::Left, 0.05f);
    InputFeed::SetKey(Key::L, true);
    Step(2);
    EXPECT_EQ(Pawn().DesiredGrabTrick().Type(), eGrabType::Roastbeef);

    InputFeed::SetKey(Key::J, false);
    Step(2);
    EXPECT_EQ(Pawn().DesiredGrabTrick().Type(), eGrabType::Method);
    m_player->LockInput();
    EXPECT_TRUE(Pawn().DesiredGrabTrick().IsNone());
}

TEST_F(PlayerControllerTest, AGrindTryOutlivesItsButtonAndANewPressRenewsIt) {
    Hold(Key::K, 0.1f, 0.4f);
    // This press comes 0.5 s in. At the first check it is 0.7 s old and the try goes on, although
    // the first press is 1.2 s old; at 0.9 s the try has ended.
    Hold(Key::K, 0.3f, 0.4f);
    EXPECT_TRUE(Pawn().IsTryingToGrind());
    RunFor(0.2f);
    EXPECT_FALSE(Pawn().IsTryingToGrind());
}

TEST_F(PlayerControllerTest, OnlyTwoQuickFlicksToOneSideSwitchTheStance) {
    const auto switches = [&](Key first, Key second, float gap) {
        // Lets flicks from the previous call grow old, so that they cannot pair with the ones
        // below.
        RunFor(1.5f);
        const bool before = Pawn().reversedStance;
        Hold(first, 0.05f, gap);
        Hold(second, 0.05f, 1.0f);
        return Pawn().reversedStance != before;
    };
    EXPECT_TRUE(switches(Key::Left, Key::Left, 0.1f));
    EXPECT_FALSE(switches(Key::Left, Key::Right, 0.1f));
    EXPECT_FALSE(switches(Key::Right, Key::Right, 0.4f));
    EXPECT_TRUE(switches(Key::Right, Key::Right, 0.1f));
}

struct BareState : TQPlayerState {
    std::shared_ptr<TQPlayerResults> CreatePlayerResults() const override { return nullptr; }
};

class ReplicationControllerTest : public RiderTest {
protected:
    void DriveAs(bool isRemote) {
        SceneObject& object = Scenes::Spawn("Prefabs/Controllers/SnowboardReplicationController");
        BareState& state = object.AddComponent<BareState>();
        state.PlayerInfo = std::make_shared<SnowboardPlayerInfo>("GUEST", false, isRemote, !isRemote);
        m_controller = object.GetComponent<TQController>();
        m_controller->SetPlayerState(&state);
        // High above the flat hill, so that no contact with the snow disturbs the few frames
        // measured.
        Spawn({0.0f, 500.0f, 0.0f});
    }

    /// How far to the side the rider is, after hearing that it should be `error` metres there.
    float SidewaysAfterHearing(float error, int frames) {
        const Vector3 before = Pawn().Body().Position();
        // The velocity has no sideways part, so a change in x comes from the correction alone.
        Pawn().ApplyReplicationData(
            {{"replicatedPosition", before + kRight * error}, {"replicatedLinearVelocity", kForward * 20.0f}}, 0.0f);
        Step(frames);
        return Position().x - before.x;
    }

    const TestHill m_hill{0.0f};
};

TEST_F(ReplicationControllerTest, ARemoteRiderIsLeftAlonePulledOrSnappedByHowFarOffItIs) {
    DriveAs(true);
    // Pulling turns into snapping somewhere between 2.9 and 3.1 metres. Each error is measured
    // from where the rider is at that moment, so the calls can follow one another.
    EXPECT_NEAR(SidewaysAfterHearing(0.2f, 3), 0.0f, 0.001f);
    EXPECT_THAT(SidewaysAfterHearing(2.9f, 5), testing::AllOf(testing::Gt(0.01f), testing::Lt(1.0f)));
    EXPECT_NEAR(SidewaysAfterHearing(3.1f, 2), 3.1f, 0.1f);
}

TEST_F(ReplicationControllerTest, AReplayedRiderIsPlacedExactly) {
    DriveAs(false);
    EXPECT_NEAR(SidewaysAfterHearing(0.2f, 3), 0.2f, 0.001f);
}

} // namespace
} // namespace TQ_SnowboardGame
