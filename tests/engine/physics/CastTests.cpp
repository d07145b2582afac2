/*
 * Fires rays and swept spheres at colliders built from scene descriptions and checks what they
 * meet, how far off and with which normal. Objects made by the fixture's Make and MakeFloor stay
 * in the scene, so a test that tries several shapes at one spot destroys one before it makes the
 * next. The casts go through the static Physics functions, which see whatever the current scene
 * holds.
 */
#include "PhysicsTest.h"

namespace {

using CastTest = PhysicsTest;

TEST_F(CastTest, RaysMeetEachShapeWhereItsTransformPutsIt) {
    // The object stands at y 1 with scale 2, which stretches sizes and centre offsets alike. The
    // box is centred at 1 + 2 * 1 = 3 and ends one higher, at 4. The sphere reaches 1 + 2 = 3. The
    // capsule's height runs from end to end, so half of 6 above 1 gives 4.
    const struct {
        const char* collider;
        float top;
    } cases[] = {
        {R"("BoxCollider": {"size": [400, 1, 400], "center": [0, 1, 0]})", 4.0f},
        {R"("SphereCollider": {"radius": 1})", 3.0f},
        {R"("CapsuleCollider": {"radius": 0.5, "height": 3})", 4.0f},
    };
    for (const auto& [collider, top] : cases) {
        SCOPED_TRACE(collider);
        SceneObject& object =
            Make(fmt::format(R"({{"position": [5, 1, 0], "scale": 2, "components": {{{}}}}})", collider));
        // The direction has length 3, yet the distance is expected in world units: down to a top
        // at 4 it is 6, not 2.
        const std::optional<RayHit> hit = Physics::Raycast({{5, 10, 0}, {0, -3, 0}});
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->collider->GetObject(), &object);
        EXPECT_NEAR(hit->distance, 10.0f - top, 0.02f);
        EXPECT_THAT(hit->normal, IsNear(kUp, 0.02f));
        EXPECT_NEAR(object.GetComponent<Collider>()->WorldBounds().max.y, top, 1e-4f);
        object.DestroyNow();
    }
}

TEST_F(CastTest, RaysSeeOnlyActiveSolidsOnTheirLayersWithinReach) {
    // This top, at 8.5, is the first on the way down, so a hit at 6.5 shows that triggers are
    // passed over.
    Make(R"({"position": [0, 8, 0], "components": {"BoxCollider": {"isTrigger": true}}})");
    SceneObject& upper = Make(R"({"layer": "PLAYER", "position": [0, 6, 0], "components": {"BoxCollider": {}}})");
    Make(R"({"position": [0, 4, 0], "components": {"BoxCollider": {}}})");
    const Ray down{{0, 10, 0}, kDown};

    EXPECT_FLOAT_EQ(Physics::Raycast(down)->point.y, 6.5f);
    EXPECT_FLOAT_EQ(Physics::Raycast(down, 100, LayerMask::Of({"Default"}))->point.y, 4.5f);
    // A reach of 3 ends at y 7, short of the upper box's top at 6.5.
    EXPECT_FALSE(Physics::Raycast(down, 3));
    EXPECT_FALSE(Physics::Raycast({down.origin, kZero}));

    upper.SetActive(false);
    EXPECT_FLOAT_EQ(Physics::Raycast(down)->point.y, 4.5f);
    upper.SetActive(true);
    EXPECT_FLOAT_EQ(Physics::Raycast(down)->point.y, 6.5f);
    upper.GetTransform().SetPosition({9, 0, 0});
    // The move gets two steps to reach physics, whereas SetActive above shows in the very next
    // cast.
    Step(2);
    EXPECT_FLOAT_EQ(Physics::Raycast(down)->point.y, 4.5f);
}

TEST_F(CastTest, AMeshWithNormalsIsSmoothToRaysFromEitherSide) {
    const Vector3 left = Normalized(Vector3{-1, 1, 0});
    const Vector3 right = Normalized(Vector3{1, 1, 0});
    const auto mesh =
        std::make_shared<CollisionMesh>(std::vector<Vector3>{{-1, 0, 0}, {1, 0, 0}, {0, 0, 2}},
                                        std::vector<std::uint32_t>{0, 1, 2}, std::vector{left, right, kUp});
    Make(R"({"position": [0, 0, 10], "scale": 3})").AddComponent<MeshCollider>().SetMesh(mesh);

    // In the world the edge runs from x -3 to 3 at z 10. Midway the two corner normals blend to
    // straight up; at 2.98 the right one all but stands alone, and it is turned round for a ray
    // from below.
    EXPECT_THAT(Physics::Raycast({{0, 1, 10.01f}, kDown})->normal, IsNear(kUp, 0.01f));
    EXPECT_THAT(Physics::Raycast({{2.98f, 1, 10.01f}, kDown})->normal, IsNear(right, 0.02f));
    EXPECT_THAT(Physics::Raycast({{2.98f, -1, 10.01f}, kUp})->normal, IsNear(-right, 0.02f));
    // Index 1 points past a list of one vertex.
    EXPECT_THROW(CollisionMesh({kZero}, {0, 0, 1}), ContentError);
}

TEST_F(CastTest, SpheresHitWhatARayWouldPassAndListEachColliderOnce) {
    MakeFloor(4).GetTransform().SetPose({0, 0, 10}, FromEuler({90, 0, 0}));
    // The post's near side is at x 0.4, so a ray along x 0 would pass it but a sphere of radius
    // 0.5 does not.
    Make(R"({"name": "Post", "position": [0.9, 0, 5], "components": {"BoxCollider": {}}})");

    const std::optional<RayHit> first = Physics::SphereCast({}, 0.5f, 20);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->collider->Name(), "Post");

    std::vector<RayHit> hits;
    Physics::SphereCastAll({}, 0.5f, 20, LayerMask::All(), hits);
    ASSERT_EQ(hits.size(), 2u);
    // The distance is that covered by the centre, which stops one radius before the wall at z 10.
    // The sphere lands where several triangles join, yet the wall fills one entry.
    EXPECT_NEAR(hits[1].distance, 9.5f, 0.02f);
    EXPECT_THAT(hits[1].normal, IsNear(-kForward, 0.02f));
    EXPECT_THAT(hits[1].point, IsNear(Vector3(0, 0, 10), 0.1f));
}

} // namespace
