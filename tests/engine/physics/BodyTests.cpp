/*
 * Bodies are built from JSON, given velocities, impulses or forces, and stepped through simulated
 * time, after which their motion is compared with values worked out by hand. Where contacts
 * matter, a TouchLog on each object of interest records begin, end, enter and exit as lines, so a
 * test can check their order and number as well as the movement. Step advances by frames and
 * RunFor by seconds.
 */
#include "PhysicsTest.h"
#include "engine/physics/LegWheel.h"

namespace {

using BodyTest = PhysicsTest;
using testing::ElementsAre;

// Without gravity or angular drag, only what a test applies changes the motion. The mass of 2
// halves impulses: 4 gives a velocity of 2.
constexpr const char* kFloating =
    R"({"components": {"RigidBody": {"mass": 2, "useGravity": false, "angularDrag": 0}}})";
constexpr const char* kBall = R"({"name": "Ball", "position": [0, 0.5, 0], "components": {
    "RigidBody": {"mass": 10}, "SphereCollider": {"material": {"friction": 0}}}})";

TEST_F(BodyTest, ForcesLastOneStepAndImpulsesActAtOnce) {
    RigidBody& body = MakeBody(kFloating);
    body.AddImpulse({4, 0, 0});
    EXPECT_EQ(body.Velocity(), Vector3(2, 0, 0));
    body.AddForce({0, 100, 0});
    RunFor(1);
    // The force acts for one step of 0.02 s: 100 / 2 * 0.02 = 1. Had it lasted the whole second, y
    // would be 50.
    EXPECT_THAT(body.Velocity(), IsNear(Vector3(2, 1, 0), 1e-4f));

    body.SetVelocity({NAN, 0, 0});
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(IsFinite(body.Velocity()));
}

TEST_F(BodyTest, IsDrawnMovingEvenlyAtAnyFrameRateAndJumpsWhenPlaced) {
    RigidBody& body = MakeBody(kFloating);
    Transform& transform = body.GetTransform();
    body.SetVelocity({10, 0, 0});
    // One frame is longer than a physics step and the other shorter. At 1/144 many frames contain
    // no step, so a transform that copied the body would stand still and then jump by 0.2, instead
    // of moving 0.069 each time.
    for (const float frame : {1.0f / 30, 1.0f / 144}) {
        Step(5, frame);
        for (int i = 0; i < 20; ++i) {
            const float before = transform.Position().x;
            Step(1, frame);
            ASSERT_NEAR(transform.Position().x - before, 10 * frame, 1e-3f);
        }
    }

    transform.SetPosition({0, 50, 0});
    EXPECT_EQ(body.Position(), Vector3(0, 50, 0));
    Step();
    // The margin is one step of travel, 10 * 0.02 = 0.2. Blending from the old place would leave
    // the transform far outside it.
    EXPECT_THAT(transform.Position(), IsNear(Vector3(0, 50, 0), 0.21f));
}

TEST_F(BodyTest, TurnsAboutItsCentreOfMassWhichMovesNothingWhenSet) {
    RigidBody& body = MakeBody(R"({"components": {"RigidBody": {"useGravity": false, "angularDrag": 0},
                                                  "SphereCollider": {}}})");
    Step(2);
    body.SetCenterOfMass({0, 2, 0});
    Step(2);
    EXPECT_THAT(body.Position(), IsNear(kZero, 1e-5f));
    // The ray meets the top of the sphere where it was before, so the collider did not shift with
    // the centre of mass either.
    EXPECT_NEAR(Physics::Raycast({{0, 5, 0}, kDown})->point.y, 0.5f, 0.02f);

    body.AddAngularImpulse({kPi, 0, 0});
    Step(50, Time::kPhysicsStep);
    // Half a turn about the centre at y = 2 carries the body's origin from 0 to 4. Turning about
    // the origin would leave it at 0.
    EXPECT_THAT(body.Position(), IsNear(Vector3(0, 4, 0), 0.15f));
}

TEST_F(BodyTest, NeverPassesThroughAThinWallAndReportsTheBlow) {
    SceneObject& wall = MakeFloor(4);
    wall.GetTransform().SetPose({0, 0, 10}, FromEuler({90, 0, 0}));
    const TouchLog& wallLog = wall.AddComponent<TouchLog>();

    for (int run = 0; run < 20; ++run) {
        RigidBody& ball = MakeBody(kBall);
        const TouchLog& log = ball.GetObject().AddComponent<TouchLog>();
        // At 60 a second the ball covers 1.2 in a step, more than its diameter of 1. Starts 0.06
        // apart, from 0 to 1.14, spread over nearly a whole step, so the wall is met at many
        // different points within one.
        ball.GetTransform().SetPosition({0, 0, 0.06f * run});
        ball.SetVelocity({0, 0, 60});
        RunFor(0.4f);
        // A ball of radius 0.5 touches the wall at z = 9.5, which leaves 0.05 for penetration.
        ASSERT_LT(ball.Position().z, 9.55f);
        ASSERT_TRUE(log.firstContact);
        EXPECT_THAT(log.firstContact->normal, IsNear(-kForward, 0.05f));
        EXPECT_LT(log.firstContact->impulse.z, 0.0f);
        ball.GetObject().DestroyNow();
    }
    EXPECT_EQ(wallLog.lines.front(), "begin Ball");
}

// The ball has no friction, so a loss of speed or a bump in height would come from catching on an
// edge between triangles. The diagonal course crosses edges of different directions.
TEST_F(BodyTest, SlidesOverTheSeamsOfAMeshInOneUnbrokenContact) {
    MakeFloor(30);
    RigidBody& ball = MakeBody(kBall);
    const TouchLog& log = ball.GetObject().AddComponent<TouchLog>();
    ball.SetVelocity({7, 0, 20});
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_NEAR(ball.Position().y, 0.5f, 0.02f);
    }
    EXPECT_THAT(ball.Velocity(), IsNear(Vector3(7, 0, 20), 0.3f));

    ball.AddImpulse({0, 50, 0});
    RunFor(0.2f);
    // The impulse lifts the ball off at 50 / 10 = 5 a second. Exactly two lines mean that contact
    // was neither lost nor begun again during the slide.
    EXPECT_THAT(log.lines, ElementsAre("begin Floor", "end"));
}

TEST_F(BodyTest, FallsThroughLayersThatItDoesNotCollideWith) {
    MakeFloor(2);
    RigidBody& ghost = MakeBody(R"({"position": [0, 1, 0], "components": {
        "SphereCollider": {}, "RigidBody": {"collidesWith": {"except": ["Default"]}}}})");
    RunFor(1);
    EXPECT_LT(ghost.Position().y, -2.0f);
}

TEST_F(BodyTest, AVolumeReportsABodyOnceToBothSides) {
    SceneObject& gate = Make(R"({"name": "Gate", "position": [5, 0, 0], "rotation": [0, 45, 0],
                                 "components": {"BoxCollider": {"isTrigger": true, "size": [2, 4, 2]}}})");
    // The body passes this sphere at a distance of about 1.06, the root of 0.7² + 0.8², while the
    // two radii add up to 1. Their bounding boxes do overlap, so a check of boxes alone would
    // report a touch.
    SceneObject& missed = Make(R"({"position": [3, 0.7, 0.8], "components": {"SphereCollider": {"isTrigger": true}}})");
    RigidBody& body = MakeBody(R"({"name": "Body", "components": {
        "RigidBody": {"useGravity": false}, "SphereCollider": {}, "CapsuleCollider": {"radius": 0.2}}})");
    const TouchLog& gateLog = gate.AddComponent<TouchLog>();
    const TouchLog& missedLog = missed.AddComponent<TouchLog>();
    const TouchLog& bodyLog = body.GetObject().AddComponent<TouchLog>();

    body.SetVelocity({10, 0, 0});
    RunFor(1);
    // Both of the body's colliders cross the gate, yet each side hears of one entry and one exit.
    EXPECT_THAT(gateLog.lines, ElementsAre("enter Body", "exit Body"));
    EXPECT_THAT(bodyLog.lines, ElementsAre("enter Gate", "exit Gate"));
    EXPECT_THAT(missedLog.lines, ElementsAre());
    EXPECT_EQ(body.Velocity(), Vector3(10, 0, 0));
}

TEST_F(BodyTest, AKinematicBodyEntersVolumesWhoseCallbacksMayDestroyEverything) {
    const Handle<SceneObject> trap =
        &Make(R"({"position": [5, 0, 0], "components": {"BoxCollider": {"isTrigger": true}}})");
    // The callback destroys the body that entered and then the object whose own component is being
    // notified, so the dispatch must not touch either afterwards. Handles are used because they
    // turn false once their object is gone, which the last checks rely on.
    trap->AddComponent<TouchLog>().onEnter = [trap](Collider& other) {
        other.GetObject().DestroyNow();
        trap->DestroyNow();
    };
    const Handle<RigidBody> body =
        &MakeBody(R"({"components": {"RigidBody": {"isKinematic": true}, "BoxCollider": {}}})");
    RunFor(0.2f);
    EXPECT_EQ(body->Position(), kZero);

    body->GetTransform().SetPosition({5, 0, 0});
    RunFor(0.2f);
    EXPECT_FALSE(body);
    EXPECT_FALSE(trap);
}

TEST_F(BodyTest, TheLegRestsAtItsTargetRollsForwardsAndGripsSideways) {
    MakeFloor(30);
    RigidBody& body = MakeBody(R"({"position": [0, 2, 0], "components": {
        "RigidBody": {"mass": 70}, "LegWheel": {"suspensionSpring": {"targetPosition": 0.7}}}})");
    LegWheel& leg = *body.GetComponent<LegWheel>();
    Step(2);
    EXPECT_FALSE(leg.IsGrounded());
    RunFor(2);
    EXPECT_TRUE(leg.IsGrounded());
    // The body has no collider, so the leg alone carries it, and its origin can rest below the
    // floor's surface at 0.
    EXPECT_NEAR(body.Position().y, -0.3f, 1e-3f);

    body.SetVelocity({3, 0, 5});
    RunFor(1);
    // Grip takes away the sideways 3 while the forward 5 remains, since the wheel rolls freely
    // until the brake is set.
    EXPECT_THAT(body.Velocity(), IsNear(Vector3(0, 0, 5), 0.01f));

    leg.brakeTorque = 10000;
    RunFor(1.5f);
    EXPECT_THAT(body.Velocity(), IsNear(kZero, 0.01f));
}

} // namespace
