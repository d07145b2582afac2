/*
 * Drives a TQCameraManager through viewpoints built from JSON and checks which one is active and
 * where the manager's own transform ends up. Add builds an object, finds its viewpoint and hands
 * it to the manager; after that, stepping the engine moves the camera. Chase is a simple view for
 * a pawn to lend to its controller, and Driver records the replication news that reaches that
 * controller.
 */
#include "engine/physics/Types.h"
#include "framework2/Types.h"
#include "framework2/camera/TQCameraManager.h"
#include "framework2/camera/TQCinematicViewpointSpline.h"
#include "framework2/camera/TQLookAtCamera.h"
#include "framework2/players/TQController.h"
#include "framework2/players/TQPawn.h"
#include "support/EngineTest.h"

namespace {

using namespace TQGameplay;

/// Looks from where it stands.
struct Chase : TQPawnViewpoint {
    static void Describe(TypeBuilder<Chase>& type) { type.Name("Chase").Base<TQPawnViewpoint>(); }

    // The view is computed at once, so the camera starts from the object's current pose.
    TQCameraViewpointInfo OnBecomeActive() override { return UpdateViewInfo(); }
    void OnBecomeInactive() override {}
    TQCameraViewpointInfo UpdateViewInfo() override {
        return {GetTransform().Position(), GetTransform().Rotation(), baseFieldOfView};
    }
};

struct Driver : TQController {
    static void Describe(TypeBuilder<Driver>& type) { type.Name("Driver").Base<TQController>(); }

    // The travel time alone is kept; giving each update a different one lets a test tell which
    // updates arrived.
    void OnPawnReplicationUpdate(float travelTime, const Table&) override { heardTravelTimes.push_back(travelTime); }

    std::vector<float> heardTravelTimes;
};

class SecondCameraTest : public EngineTest {
protected:
    SecondCameraTest() {
        RegisterPhysicsTypes();
        RegisterFramework2Types();
        RegisterTypes<Chase, Driver>();
    }

    // The lookup goes by the base type, so it finds whichever kind of viewpoint the JSON names.
    // Each call makes a new object, so the default can be added several times.
    TQCameraViewpoint* Add(std::string_view components = R"({"TQGameplay.TQCinematicViewpoint": {}})") {
        auto* viewpoint = Make(fmt::format(R"({{"components": {}}})", components)).GetComponent<TQCameraViewpoint>();
        m_manager.AddViewpoint(viewpoint);
        return viewpoint;
    }

    Vector3 CameraPosition() const { return m_manager.GetTransform().Position(); }

    // This initialiser runs before the constructor's body, so the manager is created before the
    // types above are registered. The scene object holds the component; the fixture only refers to
    // it.
    TQCameraManager& m_manager = Scenes::Create("Camera").AddComponent<TQCameraManager>();
};

TEST_F(SecondCameraTest, WrapsBothWaysAndMovesOnOnlyFromARemovedViewThatWasShown) {
    TQCameraViewpoint* const views[] = {Add(), Add(), Add(), Add()};
    // The first viewpoint added is the active one, so going back from it wraps to the last. Two
    // moves forward then pass views[0] and reach views[1].
    m_manager.GoToPreviousViewpoint();
    EXPECT_EQ(m_manager.GetActiveViewpoint(), views[3]);
    m_manager.GoToNextViewpoint();
    m_manager.GoToNextViewpoint();
    // views[2] is not on show, so removing it changes nothing on screen. Removing views[1], which
    // is, makes the manager pick another from the two that are left.
    m_manager.RemoveViewpoint(views[2]);
    EXPECT_EQ(m_manager.GetActiveViewpoint(), views[1]);
    m_manager.RemoveViewpoint(views[1]);
    EXPECT_EQ(m_manager.GetActiveViewpoint(), views[0]);

    Step(3); // two shots that end at once must not hand the camera round for ever
}

TEST_F(SecondCameraTest, APossessedPawnLendsItsViewsAndItsNewsToTheController) {
    // The prefab has to be written before the pawn is made, because the pawn already has its
    // viewpoint when Make returns.
    WriteContent("Test/Chase.json", R"({"components": {"Chase": {}}})");
    Driver& driver = Scenes::Create("Driver").AddComponent<Driver>();
    driver.SetCameraManager(&m_manager);
    SceneObject& track = Scenes::Create("Track");
    TQPawn& pawn = *Make(R"({"components": {"TQGameplay.TQPawn": {"viewpointPrefabs": ["@Test/Chase"]}}})", &track)
                        .GetComponent<TQPawn>();
    ASSERT_EQ(pawn.Viewpoints().size(), 1u);
    TQPawnViewpoint* view = pawn.Viewpoints().front();
    EXPECT_EQ(view->GetObject().Parent(), &track) << "beside the pawn, not under it";

    int possessed = 0;
    // The comparison adds one only if the pawn handed over is this very object, not a copy or
    // another pawn.
    driver.OnPawnPosess.Subscribe(&m_owner, [&](TQPawn& taken) { possessed += &taken == &pawn; });
    driver.Posess(pawn);
    EXPECT_EQ(possessed, 1);
    EXPECT_EQ(pawn.Controller(), &driver);
    EXPECT_TRUE(pawn.IsOwner()) << "a controller without a player owns its pawn";
    EXPECT_EQ(m_manager.GetActiveViewpoint(), view);
    EXPECT_EQ(view->TargetPawn(), &pawn);

    pawn.SetNetAuthority(eNetworkAuthority::SimulatedProxy);
    // One update comes before UnPosess and one after it. Only the first, with its travel time of
    // 0.25 s, may reach the driver.
    pawn.ApplyReplicationData({{"replicatedPosition", Vector3(1, 2, 3)}}, 0.25f);
    driver.UnPosess();
    pawn.ApplyReplicationData({{"replicatedPosition", Vector3(4, 5, 6)}}, 0.5f);
    EXPECT_THAT(driver.heardTravelTimes, testing::ElementsAre(0.25f));
    EXPECT_EQ(pawn.Controller(), nullptr);
    // Letting go of the pawn also takes its view out of the manager, where an index of -1 means
    // that it is not listed.
    EXPECT_EQ(m_manager.GetViewpointIndex(view), -1);
    EXPECT_FALSE(view->IsViewed());
}

TEST_F(SecondCameraTest, ASplineShotPassesThroughItsPointsAndThenSaysThatItIsOver) {
    Add(R"({"TQCinematicViewpointSpline": {"isLastCinematicViewpoint": true},
            "SplineFollower": {"points": [[0, 0, 0], [10, 5, 0], [20, 0, 0]], "duration": 2}})");
    bool isOver = false;
    // The event is static, so it is subscribed to on the class and not on one particular shot.
    TQCinematicViewpointSpline::OnLastCinematicViewpointEnd.Subscribe(&m_owner, [&] { isOver = true; });
    // Half of the 2 s duration brings the camera to the middle point. The three points are
    // symmetric about it, so the path runs level there and the camera looks along kRight. At 2.1 s
    // the shot has ended and the camera rests on the last point.
    RunFor(1.0f);
    EXPECT_THAT(CameraPosition(), IsNear(Vector3(10, 5, 0), 0.2f));
    EXPECT_THAT(m_manager.GetTransform().Forward(), IsNear(kRight, 0.05f));
    EXPECT_FALSE(isOver);
    RunFor(1.1f);
    EXPECT_THAT(CameraPosition(), IsNear(Vector3(20, 0, 0), 0.01f));
    EXPECT_TRUE(isOver);
}

TEST_F(SecondCameraTest, TheOrbitFindsAPawnAndCirclesItLookingIn) {
    Add(R"({"TQCinematicViewpointChallenge": {"positionOffset": [4, 2, 4]}, "RigidBody": {"useGravity": false}})");
    // No pawn exists during this step, so the orbit has to keep looking and pick up the one made
    // next.
    Step();
    const Vector3 pawn{50, 0, 0};
    Make(R"({"position": [50, 0, 0], "components": {"TQGameplay.TQPawn": {}}})");
    // Ten seconds let the camera settle. It keeps the offset's height of 2, but its horizontal
    // distance comes to about 3.5, not to the 5.66 that x and z of 4 would give.
    RunFor(10.0f);
    const Vector3 offset = CameraPosition() - pawn;
    EXPECT_NEAR(offset.y, 2.0f, 0.05f);
    EXPECT_NEAR(std::hypot(offset.x, offset.z), 3.5f, 0.5f);
    EXPECT_LT(Angle(m_manager.GetTransform().Forward(), -offset), 1.0f);

    // Negating x and z is half a turn about the pawn. Half a turn, or pi radians, in 2 pi seconds
    // fits an orbit of 0.5 radians a second.
    RunFor(2.0f * kPi);
    EXPECT_THAT(CameraPosition() - pawn, IsNear(offset * Vector3(-1, 1, -1), 0.2f));
}

TEST_F(SecondCameraTest, ASignFacesTheCameraButCanStayUpright) {
    Camera& camera = Scenes::Create("Eye").AddComponent<Camera>();
    // The camera stands as far above the sign as beside it, so without the horizontal alignment
    // the sign would tilt up by 45 degrees.
    camera.GetTransform().SetPosition({5, 5, 0});
    const SceneObject& sign =
        Make(R"({"components": {"TQLookAtCamera": {"horizontalAlign": true, "adjustToXScale": true}}})",
             &Scenes::Create("Post"));
    // The callback is invoked directly, so no frame has to be drawn.
    sign.GetComponent<TQLookAtCamera>()->OnBeforeRender(camera);
    EXPECT_THAT(sign.GetTransform().Forward(), IsNear(kRight, 1e-4f));
    EXPECT_EQ(sign.GetTransform().LocalScale(), Vector3(-1, 1, 1));
}

} // namespace
