// The riding rules that need no rider.

#include "TestHill.h"
#include "app/Types.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardLevelInfo.h"
#include "riding/OneDSpring.h"
#include "riding/physics/SnowboardCollisionCuller.h"
#include "riding/physics/SnowboardPhysicsComponent.h"
#include "support/EngineTest.h"

namespace TQ_SnowboardGame {
namespace {

TEST(TrickRecords, SurviveTheTripThroughTheirReplicatedType) {
    for (int type = 0; type <= static_cast<int>(eGrabType::Indy); ++type)
        EXPECT_EQ(SnowboardGrabTrick(static_cast<eGrabType>(type)).Type(), static_cast<eGrabType>(type));
    EXPECT_EQ(SnowboardGrabTrick(eGrabHand::Rear, eGrabDirection::Left).Type(), eGrabType::Roastbeef);
    EXPECT_TRUE(SnowboardGrabTrick(eGrabHand::None, eGrabDirection::Up).IsNone());

    for (const eGrindSide side : {eGrindSide::None, eGrindSide::Frontside, eGrindSide::Backside}) {
        for (int direction = 0; direction <= static_cast<int>(eGrindDirection::Right); ++direction) {
            const SnowboardGrindTrick slide(static_cast<eGrindDirection>(direction), side);
            // Only the type and the side go into the second trick, so the direction has to come
            // back out of the type.
            EXPECT_EQ(SnowboardGrindTrick(slide.GrindType(), side), slide);
        }
    }
    EXPECT_EQ(SnowboardGrindTrick(eGrindDirection::Left, eGrindSide::Backside).GrindType(), eGrindType::BoardSlide);
}

TEST(LandingRules, ForgiveLessAngleTheFasterTheRider) {
    // The limit lies between 57 and 58 degrees at 16 m/s, and between 24 and 26 at 40. A board at
    // 170 degrees passes because it is only 10 off riding backwards, and at 1.9 m/s even 90 is let
    // through.
    const struct {
        float speed, degrees;
        bool sideways;
    } landings[] = {{1.9f, 90, false}, {16, 57, false}, {16, 58, true},
                    {16, 170, false},  {40, 24, false}, {40, -26, true}};
    for (const auto& [speed, degrees, sideways] : landings)
        EXPECT_EQ(LandingRules().IsSideways({0, -9, speed}, AngleAxis(degrees, kUp) * kForward), sideways)
            << speed << " " << degrees;
}

TEST(GrindBalance, DriftsLeftUntouchedAndKeepsLeaningTheWayLastPushed) {
    const auto leanAfter = [](float firstPush) {
        GrindBalance balance;
        float lean = 0.0f;
        for (int frame = 0; frame < 600; ++frame)
            lean = balance.Advance(lean, frame < 30 ? firstPush : 0.0f, 1.0f, 1.0f / 60.0f);
        return lean;
    };
    // Negative is left. Ten seconds without input end beyond -1, a push of -0.01 for the first
    // half second ends more than three times as far out, and a push to the right still ends on the
    // right against the drift.
    EXPECT_LT(leanAfter(0.0f), -1.0f);
    EXPECT_LT(leanAfter(-0.01f), 3.0f * leanAfter(0.0f));
    EXPECT_GT(leanAfter(1.0f), 1.0f);
}

TEST(OneDSpring, SettlesOnItsTargetInLimitedSteps) {
    OneDSpring spring(100.0f, 20.0f, 1.0f, 0.0f, 0.0f, 0.1f);
    for (int frame = 0; frame < 200; ++frame) {
        const float before = spring.position;
        spring.UpdateSpring(5.0f, 1.0f / 60.0f);
        ASSERT_LE(std::abs(spring.position - before), 0.1001f);
    }
    EXPECT_NEAR(spring.position, 5.0f, 0.01f);
}

class RidingRuleTest : public EngineTest {
protected:
    RidingRuleTest() {
        RegisterAllTypes();
        // The world complains once that there is no game to start.
        TQWorldInfo::Instance();
        Step();
        TakeErrors();
    }
};

TEST_F(RidingRuleTest, AnAngleSpringScalesWithInertiaAndDragAndFadesAsTheBodyTurns) {
    RigidBody& body = *Make(R"({"rotation": [0, 90, 0], "components": {
        "RigidBody": {"inertia": [2, 3, 5], "angularDrag": 4}}})")
                           .GetComponent<RigidBody>();
    const auto torque = [&](Vector3 target) {
        return AngleSpring::RigidbodyRotateTowardsTorque(body, kUp, target, 10.0f, 0.5f);
    };

    // Turned 90 degrees about y, the body has its z axis along the world's x, so the inertia of 5
    // counts: 10 * 5 * 4 = 200. The axis is up x forward, which is right.
    EXPECT_THAT(torque(kForward), IsNear(kRight * 200.0f, 0.01f));
    // Up and down are exactly opposite, so their cross product gives no axis to turn about.
    EXPECT_EQ(torque(kDown), kZero);
    body.SetAngularVelocity(kRight);
    // The body already turns towards the target at 1 rad/s and gets half the torque. The opposite
    // target below gets all of it, as the body is turning away from that one.
    EXPECT_THAT(torque(kForward), IsNear(kRight * 100.0f, 0.01f));
    EXPECT_THAT(torque(-kForward), IsNear(kRight * -200.0f, 0.01f));
}

TEST_F(RidingRuleTest, TheNearestRailIsFoundAlongItsWholeLength) {
    TestHill hill(0.0f);
    hill.AddRail(0.0f, 0.0f, 11.0f, 0.0f);
    hill.AddRail(3.0f, 0.0f, 10.0f, 0.0f);

    // At x = 1 the first rail is 1 m off to the side and the second 2 m. AddRail stores its points
    // from the far end back, yet the direction has to come out as +z.
    for (float z = 0.1f; z < 11.0f; z += 0.3f) {
        const GrindTrackPoint point = SnowboardGrindTrack::FindClosestPointAlongTrack({1.0f, 1.0f, z});
        EXPECT_THAT(point.Position, IsNear(Vector3(0.0f, 0.0f, z), 1e-4f));
        EXPECT_EQ(point.Direction, kForward);
        EXPECT_FALSE(point.AtEnd);
    }
    EXPECT_EQ(SnowboardGrindTrack::FindClosestPointAlongTrack({2.0f, 0.0f, 5.0f}).Position.x, 3.0f);
    EXPECT_TRUE(SnowboardGrindTrack::FindClosestPointAlongTrack({0.0f, 0.0f, 12.0f}).AtEnd);
    EXPECT_TRUE(SnowboardGrindTrack::FindClosestPointAlongTrack({0.0f, 0.0f, -1.0f}).AtEnd);
    // One metre past either end still finds the rail, marked as its end, but 6 m past finds
    // nothing.
    EXPECT_FALSE(SnowboardGrindTrack::FindClosestPointAlongTrack({0.0f, 0.0f, 17.0f}).IsValid);
}

TEST_F(RidingRuleTest, CullersKeepTheCollidersNearEveryRiderAndAllOfThemAfterABlock) {
    std::vector<SceneObject*> rocks;
    Scenes::Create("Level").AddComponent<SnowboardLevelInfo>([&](SnowboardLevelInfo& level) {
        for (int rock = 0; rock < 10; ++rock) {
            rocks.push_back(&Scenes::Create("Rock"));
            // The culler goes by these bounds, one every 100 m upwards, and not by the rock
            // objects, which are not moved there.
            level.collisionCullingData.push_back({rocks.back(), {Bounds::Around(kUp * (100.0f * rock), kOne)}});
        }
    });
    const auto switchedOn = [&] {
        std::string picture;
        for (const SceneObject* rock : rocks)
            picture += rock->IsActiveSelf() ? '#' : '.';
        return picture;
    };
    SceneObject& first = Make(R"({"position": [0, 200, 0], "components": {"SnowboardCollisionCuller": {}}})");
    Make(R"({"position": [0, 2000, 0], "components": {"SnowboardCollisionCuller": {}}})");
    Step();
    EXPECT_EQ(switchedOn(), "##########");

    first.GetComponent<SnowboardCollisionCuller>()->InitColliders();
    // Rock 2 is where the first rider is, at 200 m. Rock 9, at 900 m, is the nearest to the second
    // rider at 2000 m and stays on although it is 1100 m away.
    EXPECT_EQ(switchedOn(), "..#......#");
    first.GetTransform().SetPosition({0, 500, 0});
    Step();
    EXPECT_EQ(switchedOn(), ".....#...#");

    SnowboardCollisionCuller::Block();
    // The block runs out after about 3 s: it still holds at 2.9 s and is over at 3.1 s.
    RunFor(2.9f);
    EXPECT_EQ(switchedOn(), "##########");
    RunFor(0.2f);
    EXPECT_EQ(switchedOn(), ".....#...#");
}

} // namespace
} // namespace TQ_SnowboardGame
