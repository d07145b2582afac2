/*
 * Rides with a camera attached and judges its picture frame by frame: where the rider appears, how
 * far the eye is above the snow and how fast the view turns. The follow camera tests run at three
 * frame rates, while the others cover switching viewpoints, replay cuts, the debug camera and the
 * culling of scenery. A test makes the camera, sets the rider off and calls ExpectGoodShot once a
 * frame, which compares the view with the one from the call before. Where a cut is allowed or
 * frames went unwatched, the remembered rotation has to be cleared first.
 */
#include <set>

#include "RiderTest.h"
#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "framework/players/TQPlayerState.h"
#include "framework/quality/TQQualitySettings.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardLevelInfo.h"
#include "riding/cameras/Snowboard3rdPersonViewpoint.h"
#include "riding/cameras/SnowboardCameraManager.h"
#include "riding/cameras/SnowboardDebugCamera.h"
#include "riding/cameras/SnowboardReplayCameraTrigger.h"

namespace TQ_SnowboardGame {
namespace {

using CameraMode = Snowboard3rdPersonViewpoint::Mode;

class RidingCameraTest : public RiderTest {
protected:
    RidingCameraTest() { m_animated = true; }
    // A TestHill has no scenery, which the camera complains of.
    ~RidingCameraTest() override { EXPECT_THAT(TakeErrors(), testing::Each("!!!HeightCullingData is empty!!!")); }

    void MakeCamera() {
        // Manager and controller are told of each other, since the tests drive the rider through
        // one and read the picture through the other.
        m_manager = Scenes::Spawn("Prefabs/Cameras/SnowboardCamera").GetComponent<SnowboardCameraManager>();
        m_manager->SetController(m_controller);
        m_controller->SetCameraManager(m_manager);
    }

    /// A game that never begins, and only says that this is a replay.
    void PretendReplay() {
        TQGame& game = Make(R"({"active": false})").AddComponent<TQGame>();
        game.SetIsReplay(true);
        TQWorldInfo::Instance()->setActiveGame(&game);
    }

    const Camera& View() const { return *m_manager->GetComponent<Camera>(); }
    Vector3 Eye() const { return m_manager->GetTransform().Position(); }
    Snowboard3rdPersonViewpoint& Follow() const {
        // Relies on the pawn's first viewpoint being the follow camera; with any other type the
        // cast throws instead of giving null.
        return dynamic_cast<Snowboard3rdPersonViewpoint&>(*Pawn().Viewpoints().front());
    }

    /// Call once a frame: the rider is well inside the picture, and the camera is above the snow and does not jerk.
    void ExpectGoodShot() {
        EXPECT_THAT(Vector2(View().WorldToViewportPoint(Pawn().GetMeshCenter())), IsNear(Vector2(0.5f, 0.45f), 0.25f));
        // The ray starts 50 above the eye, so a camera that has sunk below the snow still finds
        // the surface overhead and fails on a negative height.
        const std::optional<RayHit> snow =
            Physics::Raycast({Eye() + kUp * 50.0f, kDown}, 500.0f, LayerMask::Of({"Terrain"}));
        EXPECT_GT(Eye().y - snow.value().point.y, 0.5f);

        const Quaternion rotation = m_manager->GetTransform().Rotation();
        if (m_lastRotation) {
            // Dividing by the frame time makes one limit hold at every rate: 100 degrees a second
            // allows about 1.7 degrees a frame at 60 fps. Only the viewing direction is compared,
            // so a roll about it goes unnoticed.
            EXPECT_LT(Angle(rotation * kForward, *m_lastRotation * kForward) / m_frameSeconds, m_fastestTurn);
        }
        m_lastRotation = rotation;
    }

    Handle<SnowboardCameraManager> m_manager;
    std::optional<Quaternion> m_lastRotation;
    float m_fastestTurn = 100.0f; ///< degrees a second
};

class FollowCameraTest : public RidingCameraTest, public testing::WithParamInterface<int> {
protected:
    FollowCameraTest() {
        // The frame length is set before the camera is made, so that the camera lives at the
        // tested rate from the start.
        m_frameSeconds = 1.0f / GetParam();
        MakeCamera();
    }
};

INSTANTIATE_TEST_SUITE_P(Riding, FollowCameraTest, testing::Values(30, 60, 144),
                         [](const auto& info) { return fmt::format("{}fps", info.param); });

TEST_P(FollowCameraTest, FramesTheRiderAtAQuarterOfTheHeightThroughCarvesAndFlips) {
    constexpr float kRidingHeight = 1.6f;
    const TestHill hill(14.0f);
    SetOff(hill, 17.0f);
    for (const Vector2& stick :
         {Vector2(0, 0), Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(0, 1), Vector2(0, 0)}) {
        m_stick = stick;
        Ride(stick.x == 0.0f ? 3.0f : 0.8f, [&] { ExpectGoodShot(); });
        const auto screenHeightOf = [&](float up) {
            return View().WorldToViewportPoint(Pawn().GetMeshCenter() + kUp * up).y;
        };
        // Two points 0.8 above and below the body's centre stand for a rider 1.6 tall. Their
        // distance in the picture, whose height counts as 1, must be between 0.20 and 0.30.
        EXPECT_NEAR(screenHeightOf(kRidingHeight / 2.0f) - screenHeightOf(-kRidingHeight / 2.0f), 0.25f, 0.05f);
    }

    Ollie();
    // The frames of the ollie were not watched. The turn made over all of them would otherwise be
    // counted as that of a single frame.
    m_lastRotation.reset();
    Fly([&](const Flight& soFar) {
        m_stick.y = soFar.seconds < 0.8f ? -1.0f : 0.0f;
        ExpectGoodShot();
    });
    Ride(1.0f, [&] { ExpectGoodShot(); });
}

TEST_P(FollowCameraTest, StaysOutOfABigKicker) {
    TestHill hill(20.0f);
    hill.AddKicker(45.0f, 4.0f, 32.0f);
    SetOff(hill, 26.0f);
    Ride(6.0f, [&] { ExpectGoodShot(); });
}

TEST_P(FollowCameraTest, FollowsAPipeAirFromTheSideAndThenFromAbove) {
    // The limit is higher here because the camera changes sides during the air.
    m_fastestTurn = 240.0f;
    TestHill pipe(16.0f);
    pipe.AddPipe(6.0f, 21.0f);
    SetOff(pipe, 17.0f, 65.0f);
    std::vector<CameraMode> modes;
    Ride(4.5f, [&] {
        ExpectGoodShot();
        // Notes a mode only when it differs from the last one, so the list holds the sequence of
        // changes and not one entry per frame.
        if (modes.empty() || modes.back() != Follow().ActiveCameraMode())
            modes.push_back(Follow().ActiveCameraMode());
    });
    // Only the first four modes are compared, because the ride may go on into another air.
    modes.resize(4);
    EXPECT_THAT(modes, testing::ElementsAre(CameraMode::Follow, CameraMode::Halfpipe, CameraMode::HalfpipeFalling,
                                            CameraMode::Follow));
}

struct FinishingState : TQPlayerState {
    // Gives no results, so a player can be marked as finished without any being worked out.
    std::shared_ptr<TQPlayerResults> CreatePlayerResults() const override { return nullptr; }
};

TEST_P(FollowCameraTest, WatchesAFinishedRiderBrakeAndThenHoldsASideShot) {
    m_fastestTurn = 400.0f; // the finish swings the camera round in about a quarter of a second
    const TestHill hill(13.0f);
    SetOff(hill, 17.0f);
    FinishingState& player = Scenes::Create("Player").AddComponent<FinishingState>();
    m_controller->SetPlayerState(&player);
    player.isCinematic = false;
    player.hasFinished = true;
    m_stick.y = -1.0f;
    // Starts with the current mode, so that watch always has a last entry to compare with.
    std::vector<CameraMode> modes{Follow().ActiveCameraMode()};
    const auto watch = [&] {
        if (modes.back() != Follow().ActiveCameraMode()) {
            modes.push_back(Follow().ActiveCameraMode());
            if (modes.back() == CameraMode::EndgameStop)
                m_lastRotation.reset(); // a cut to the rider's right
        }
        ExpectGoodShot();
    };
    ASSERT_TRUE(RideUntil(
        [&] {
            // Watching comes before the speed is read, so the frame in which the rider stops is
            // judged as well.
            watch();
            return Speed() < 0.01f;
        },
        10.0f));
    // The cut to the side may come only after the standstill, hence two more seconds of watching.
    Ride(2.0f, watch);
    // At the line the camera sees neither side of the rider. If the braking turn shows it the rider's right, it swings
    // round to that side and stays braking; otherwise it cuts there once the rider stands.
    EXPECT_THAT(modes, testing::AnyOf(testing::ElementsAre(CameraMode::Follow, CameraMode::EndgameBrake),
                                      testing::ElementsAre(CameraMode::Follow, CameraMode::EndgameBrake,
                                                           CameraMode::EndgameStop)));
    const Vector3 fromRider = ProjectOnPlane(Eye() - Pawn().GetMeshCenter(), kUp);
    // Height is left out of the direction, and 0.95 allows about 18 degrees to either side of the
    // rider's right.
    EXPECT_GT(Dot(Normalized(fromRider), Pawn().GetTransform().Right()), 0.95f) << "on the rider's right";
    const float distance = modes.back() == CameraMode::EndgameStop ? 4.2f : 5.0f; // as Follow.json has it
    EXPECT_NEAR(Length(fromRider), distance, 0.3f);
}

TEST_F(RidingCameraTest, KeepsItsRotationWhenItStandsOnWhatItLooksAt) {
    // With no distance and no offset the eye and its target coincide, so there is no direction to
    // look in. The heading of 70 degrees given at the spawn must then be kept. The content is
    // written before the camera and the rider that may read it are made.
    WriteContent("Prefabs/Cameras/Follow.json",
                 R"({"extends": "Prefabs/Cameras/CameraBody", "components": {"Snowboard3rdPersonViewpoint":
        {"tuning": {"followDistance": 0, "airFollowDistance": 0, "lookTargetWorldYOffset": 0}}}})");
    MakeCamera();
    const TestHill hill(13.0f);
    Spawn(kZero, 70.0f);
    Step(5);
    EXPECT_NEAR(m_manager->GetTransform().Euler().y, 70.0f, 1.0f);
}

TEST_F(RidingCameraTest, AShotFromBesideTheRiderIsPassedOverWhileAWallStandsBetween) {
    const TestHill hill(0.0f);
    MakeCamera();
    Spawn(kZero);
    Step(5);
    m_manager->GoToNextViewpoint();
    ASSERT_EQ(m_manager->GetActiveViewpointIndex(), 1) << "TrackingSide, 6 m to the right";

    // Back to the first viewpoint, so that the same step forward is tried again, now with a wall
    // at x = 3, halfway to the shot 6 to the right.
    m_manager->SetCurrentViewpoint(0);
    Make(R"({"position": [3, 1, 0], "components": {"BoxCollider": {"size": [0.5, 6, 12]}}})");
    // One frame passes before switching, so that the new collider is in place when the line to the
    // rider is tested.
    Step();
    m_manager->GoToNextViewpoint();
    EXPECT_EQ(m_manager->GetActiveViewpointIndex(), 2);
}

TEST_F(RidingCameraTest, ATriggerCutsToItsCameraOnlyInAReplayAndUntilJustAfterTheLanding) {
    const TestHill hill(0.0f);
    const SceneObject& shot = Make(R"({"position": [0, 0, 60], "components": {"BoxCollider": {"size": [40, 20, 2]},
        "SnowboardReplayCameraTrigger": {"viewpoint": "Lens"}},
        "children": [{"name": "Lens", "position": [8, 3, 10], "components": {"SnowboardReplayCameraViewpoint": {}}}]})");
    const auto isShown = [&] {
        return m_manager->GetActiveViewpoint() == shot.GetComponentInChildren<TQCameraViewpoint>();
    };
    MakeCamera();
    SetOff(hill, 14.0f);
    // Outside a replay the full six seconds must pass without the cut. At the starting speed of 14
    // the trigger, 60 ahead, is only a little over four seconds away.
    EXPECT_FALSE(RideUntil(isShown, 6.0f));

    // The controller gives up the first rider before a new one is set off for the replay.
    m_controller->UnPosess();
    PretendReplay();
    SetOff(hill, 14.0f);
    ASSERT_TRUE(RideUntil(isShown, 6.0f));
    const float cutAt = Time::Now();
    ASSERT_TRUE(RideUntil([&] { return !isShown(); }));
    // The rider does not jump here, so this is the plain length of the cut, about two seconds.
    EXPECT_NEAR(Time::Now() - cutAt, 2.0f, 0.1f);
}

TEST_F(RidingCameraTest, AReplayCutsThroughEveryTravellingShotAndEachHoldsTheRider) {
    const TestHill hill(13.0f);
    PretendReplay();
    MakeCamera();
    SetOff(hill, 17.0f);
    std::set<int> shown;
    Ride(30.0f, [&] {
        // A cut back to a viewpoint seen before adds nothing to the set, so the time of the last
        // change is compared with the current frame as well. The turn made by a cut is not a jerk.
        if (shown.insert(m_manager->GetActiveViewpointIndex()).second ||
            Time::Now() == m_manager->LastViewpointChangedTime())
            m_lastRotation.reset();
        ExpectGoodShot();
    });
    // All of the pawn's viewpoints must have had their turn within the 30 seconds.
    EXPECT_THAT(shown, testing::SizeIs(Pawn().Viewpoints().size()));
}

TEST_F(RidingCameraTest, TheDebugCameraLeavesTheRiderAndFliesByTouchUntilItIsSwitchedOff) {
    MakeCamera();
    const TestHill hill(14.0f);
    SetOff(hill, 17.0f);
    SnowboardDebugCamera& debugCamera = *m_manager->GetComponent<SnowboardDebugCamera>();
    debugCamera.ToggleEnabled();
    const Vector3 start = Eye();
    Ride(1.0f);
    // Exact equality: the rider moves on for a second, and the camera must not follow even
    // slightly.
    EXPECT_EQ(Eye(), start);

    InputFeed::Finger(1, Screen::Size() * Vector2(0.5f, 0.6f));
    Ride(0.5f);
    // More than 5 in half a second means an average speed above 10, along the direction the camera
    // looks in.
    EXPECT_GT(Dot(Eye() - start, m_manager->GetTransform().Forward()), 5.0f);
    EXPECT_TRUE(View().IsEnabled());

    debugCamera.ToggleEnabled();
    // The camera gets a second to find its way back. No earlier rotation is remembered in this
    // test, so the single check covers framing and height but not turning.
    Ride(1.0f);
    ExpectGoodShot();
}

TEST_F(RidingCameraTest, SceneryFarAboveIsSwitchedOffAndTheTrackSetsTheDrawDistance) {
    // The preset is pinned so that the high draw distance set below is the one to be applied.
    TQQualitySettings::FixPreset(eQualityLevel::High);
    const TestHill hill(0.0f);
    const SceneObject& scenery =
        Make(R"({"children": [{"name": "Hidden", "active": false}, {"name": "Summit"}, {"name": "Hut"}]})");
    SnowboardLevelInfo& level = *SnowboardLevelInfo::Instance();
    level.highDrawDistance = 400.0f;
    // Hidden starts switched off and must not be turned on just because its height is low. Summit
    // at 150 and Hut at 90 lie on either side of the limit for a rider at height zero.
    level.heightCullingData = {
        {scenery.Find("Hidden"), 0.0f}, {scenery.Find("Summit"), 150.0f}, {scenery.Find("Hut"), 90.0f}};
    MakeCamera();
    Spawn(kZero);
    Step(2);
    const auto isOn = [&](const char* name) { return scenery.Find(name)->IsActiveSelf(); };
    EXPECT_THAT((std::array{isOn("Hidden"), isOn("Summit"), isOn("Hut")}), testing::ElementsAre(false, false, true));
    EXPECT_EQ(View().farClip, 400.0f);
    EXPECT_EQ(View().layerCullDistances[Layers::Index("terrain_deco_large")], 600.0f);
}

} // namespace
} // namespace TQ_SnowboardGame
