/*
 * Checks how a camera manager passes the view from one viewpoint to the next. The fixture puts a
 * Camera and a TQCameraManager on one object, and the tests hand shots to the manager and play
 * time. They then look at the active viewpoint and at whether the camera is enabled.
 */
#include "engine/render/Camera.h"
#include "engine/animation/Types.h"
#include "framework/Types.h"
#include "framework/camera/TQCameraManager.h"
#include "framework/camera/TQCinematicViewpoint.h"
#include "support/EngineTest.h"

namespace {

using namespace TQ_GameplayFramework;

class CameraTest : public EngineTest {
protected:
    CameraTest() {
        // The types must be registered before MakeShot, whose JSON gives components by name.
        RegisterAnimationTypes();
        RegisterFrameworkTypes();
        SceneObject& object = Scenes::Create("Camera");
        m_camera = &object.AddComponent<Camera>();
        m_manager = &object.AddComponent<TQCameraManager>();
    }

    /// A shot that climbs from 0 to 10 in a second.
    TQCinematicViewpoint& MakeShot() {
        // A key is a time followed by a position, so the clip runs from height 0 at 0 seconds to
        // height 10 at 1.
        return *Make(R"({"components": {
            "TQCinematicViewpoint": {"baseFieldOfView": 40},
            "ClipPlayer": {"clips": {"Climb": {"position": [[0, [0, 0, 0]], [1, [0, 10, 0]]]}}}}})")
                    .GetComponent<TQCinematicViewpoint>();
    }

    Camera* m_camera;
    TQCameraManager* m_manager;
};

TEST_F(CameraTest, ShotsFollowEachOtherAndTheLastWaitsToBeLeft) {
    TQCinematicViewpoint& first = MakeShot();
    TQCinematicViewpoint& last = MakeShot();
    last.IsLastCinematicViewpoint = true;
    int endings = 0;
    TQCinematicViewpoint::OnLastCinematicViewpointEnd.Subscribe(&m_owner, [&] { ++endings; });

    EXPECT_FALSE(m_camera->IsEnabled());
    m_manager->SetViewpoints({&first, &last});
    RunFor(0.5f);
    EXPECT_TRUE(m_camera->IsEnabled());
    EXPECT_EQ(m_camera->fieldOfView, 40.0f);
    // Half of the climb is a height of 5. At 10 units a second a frame moves the camera about
    // 0.17, so the tolerance allows for nearly two frames.
    EXPECT_THAT(m_camera->GetTransform().Position(), IsNear(Vector3(0, 5, 0), 0.3f));

    // At 1.5 seconds the first shot is over and the last one is half done.
    RunFor(1.0f);
    EXPECT_EQ(m_manager->GetActiveViewpoint(), &last);
    EXPECT_FALSE(first.IsViewed());
    EXPECT_EQ(endings, 0);
    RunFor(1.0f);
    EXPECT_EQ(m_manager->GetActiveViewpoint(), &last);
    // The last shot ran out at about 2 seconds but stays active, and its event is raised again and
    // again until somebody leaves it.
    EXPECT_GT(endings, 1);
}

TEST_F(CameraTest, RemovingViewpointsMovesOnAndAnEmptiedManagerCanBeFilledAgain) {
    TQCinematicViewpoint& first = MakeShot();
    TQCinematicViewpoint& second = MakeShot();
    // The first shot goes in twice, with the second between.
    for (TQCameraViewpoint* viewpoint : {&first, &second, &first})
        m_manager->AddViewpoint(*viewpoint);
    EXPECT_EQ(m_manager->GetActiveViewpoint(), &first);

    // Takes out both entries of this viewpoint, which leaves one, and the view moves on to it.
    m_manager->RemoveViewpoint(first);
    EXPECT_EQ(m_manager->Viewpoints().Count(), 1);
    EXPECT_EQ(m_manager->GetActiveViewpoint(), &second);
    m_manager->RemoveViewpoint(second);
    // With no viewpoint left the manager switches the camera off; adding one brings it back into
    // use.
    EXPECT_FALSE(m_camera->IsEnabled());

    m_manager->AddViewpoint(first);
    EXPECT_TRUE(first.IsViewed());
}

} // namespace
