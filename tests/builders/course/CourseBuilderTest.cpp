/*
 * Builds courses from JSON descriptions, some short ones written here and those of the shipped
 * scenes, and checks the result mostly by casting rays at its colliders. Raise turns a description
 * into scene objects and gives back the riding line, whose features and points tell the tests
 * where to look. Other tests work on Terrain, Site or Model directly, without a scene. The last
 * ones check that a faulty description is refused with a message that names the place.
 */
#include "builders/course/CourseBuilder.h"

#include "builders/Types.h"
#include "builders/course/Site.h"
#include "engine/animation/Types.h"
#include "engine/audio/Types.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Types.h"
#include "engine/render/Types.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/ObjectBuilders.h"
#include "support/EngineTest.h"

using testing::HasSubstr;

namespace {

class CourseBuilderTest : public EngineTest {
protected:
    // Creating a scene looks components up by type name, so the types are registered before a test
    // calls Raise.
    CourseBuilderTest() {
        RegisterAnimationTypes();
        RegisterAudioTypes();
        RegisterPhysicsTypes();
        RegisterRenderTypes();
        RegisterBuildersTypes();
    }

    static Json Description(std::string_view sections) {
        return Json::Map({{"region", "Rockies"}, {"sections", Json::Parse(sections)}});
    }

    /// Puts the course in the scene, and returns its line.
    const RidingLine& Raise(const Json& description) {
        Json scene = ObjectBuilders::Expand(BuildCourse(description));
        // A course may name components whose types the constructor does not register. They are
        // taken out so that the rest can be created.
        DropUnknownComponents(scene);
        // The reference points into the scene and holds only as long as the created object lives.
        // A course without a RidingLine would make this a null dereference.
        return *Scenes::CreateFromJson(scene).GetComponentInChildren<RidingLine>();
    }
};

// Each parameter names a scene, whose low resolution file holds the course description under
// "build" and "course". SetUp raises that course before each test, so the helpers can cast rays at
// it and read its features from m_line.
class ShippedCourseTest : public CourseBuilderTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        m_description = Resources::ReadJson(fmt::format("Scenes/{}_LOWRES", GetParam()))["build"]["course"];
        m_line = &Raise(m_description);
    }

    int Count(RidingLine::Kind kind) const {
        return static_cast<int>(std::ranges::count(m_line->features, kind, &RidingLine::Feature::kind));
    }

    // Walks the course in steps of 7 m, from 10 m before its start to 3 m short of the end of its
    // run-out. The terrain is computed again from the description, and the colliders in the scene
    // are measured against it.
    void ExpectGroundWithinBorders() const {
        const auto course = CourseDescription::Read(m_description);
        const Terrain terrain(course, course.AllFeatures());
        for (float along = -10.0f; along < terrain.Length() + CentreLine::kRunOut - 3.0f; along += 7.0f) {
            const float reach = terrain.StationAt(along).halfWidth + Terrain::kVerge;
            for (const float share : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
                // The ray starts 30 m above the computed surface and is 31 m long, so the collider
                // may lie at most 1 m below where the terrain puts it. The outer two shares fall
                // on the far edge of the verge.
                const Vector3 above = terrain.Point({along, share * reach}) + kUp * 30.0f;
                ASSERT_TRUE(Physics::Raycast({above, kDown}, 31.0f, LayerMask::Of({"Terrain"})))
                    << along << " m down, at " << share;
            }
            // The borders are sought along the world's x axis, 25 m above the middle of the
            // course, so they must stand at least that high over the ground and within 200 m on
            // both sides.
            for (const Vector3& outward : {kRight, -kRight})
                ASSERT_TRUE(Physics::Raycast({terrain.Point({along, 0.0f}) + kUp * 25.0f, outward}, 200.0f,
                                             LayerMask::Of({"blocker"})))
                    << along;
        }
    }

    // Looks at the direct children of the line's object whose name begins with "start" or contains
    // "spawn". Each must stand within 0.25 m of the ground below it and have a free way ahead.
    void ExpectSpawnsOnOpenSnow() const {
        float lastDepth = 0.0f;
        for (const SceneObject* object : m_line->GetObject().Children()) {
            if (!object->Name().starts_with("start") && object->Name().find("spawn") == std::string::npos)
                continue;
            SCOPED_TRACE(object->Name());
            const Transform& spawn = object->GetTransform();
            const std::optional<RayHit> ground = Physics::Raycast({spawn.Position() + kUp * 5.0f, kDown});
            ASSERT_TRUE(ground);
            EXPECT_THAT(ground->point, IsNear(spawn.Position(), 0.25f));
            // A ball of 0.7 m radius is swept 12 m forward from 1.5 m above the spawn. Terrain is
            // left out of the mask, because rising or uneven snow is no obstacle.
            EXPECT_FALSE(Physics::SphereCast({spawn.Position() + kUp * 1.5f, spawn.Forward()}, 0.7f, 12.0f,
                                             ~LayerMask::Of({"Terrain"})));
            if (object->Name().starts_with("respawn")) {
                // The gap is measured along z from the respawn listed before, and for the first
                // one from z = 0. The children must therefore come in the order in which they are
                // ridden past.
                EXPECT_LT(spawn.Position().z - lastDepth, 100.0f);
                lastDepth = spawn.Position().z;
            }
        }
    }

    // Follows the flight from the end of each kicker, level and straight on, and looks down every
    // 2 m from 14 to 44 m. The first thing below must have no tag, so a rail tagged
    // "collision_grind" in the landing would fail.
    void ExpectClearLandings() const {
        for (const RidingLine::Feature& kicker : m_line->features) {
            if (kicker.kind != RidingLine::Kind::Kicker)
                continue;
            // Only the level part of the direction from foot to lip counts. With the ramp's rise
            // left in, the samples would climb away from the ground.
            const Vector3 heading = Normalized(ProjectOnPlane(kicker.end - kicker.position, kUp));
            for (float flown = 14.0f; flown < 45.0f; flown += 2.0f) {
                const std::optional<RayHit> below =
                    Physics::SphereCast({kicker.end + heading * flown + kUp * 2.0f, kDown}, 1.0f, 60.0f);
                ASSERT_TRUE(below);
                EXPECT_EQ(below->collider->GetObject().Tag(), "")
                    << flown << " m after the kicker at " << kicker.distance + kicker.length;
            }
        }
    }

    Json m_description;
    const RidingLine* m_line = nullptr;
};

TEST_P(ShippedCourseTest, IsSafeToRideAndHasItsPickups) {
    ExpectGroundWithinBorders();
    ExpectSpawnsOnOpenSnow();
    ExpectClearLandings();
    // The tutorial is held to no number of letters and snowflakes. The checks above apply to it as
    // to the others.
    if (m_description["game"] != Json("Tutorial")) {
        EXPECT_EQ(Count(RidingLine::Kind::Letter), 5);
        EXPECT_GE(Count(RidingLine::Kind::Snowflake), 6);
    }
}

// The last argument names each test after its scene. GoogleTest takes only letters, digits and
// underscores in such names, and no name twice.
INSTANTIATE_TEST_SUITE_P(Scenes, ShippedCourseTest,
                         testing::Values("Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level7", "Level8",
                                         "Level9", "Halfpipe1", "Halfpipe2", "Halfpipe3", "BigAir1", "BigAir2",
                                         "BigAir3", "tutorial"),
                         [](const auto& scene) { return std::string(scene.param); });

// The rail's points are taken from the JSON before the course is raised, and are then compared
// with the collider that stands in the scene.
TEST_F(CourseBuilderTest, RailPointsRunUphillInEvenStepsOverTheirCollider) {
    const Json description = Description(
        R"([{"length": 120, "turn": 30, "features": [{"type": "Rail", "at": 40, "length": 25, "drift": 3}]}])");
    const Json scene = BuildCourse(description);
    // The course's objects are the children of the scene's last child, and the rail is found among
    // them by name.
    const Json::Array& objects = scene["children"].Items().back()["children"].Items();
    const Json& rail = *std::ranges::find(objects, Json("rail_1"), [](const Json& object) { return object["name"]; });
    const auto points = FromJson<std::vector<Vector3>>(rail["components"]["SnowboardGrindTrack"]["trackPoints"]);
    Raise(description);

    // An odd number of points means an even number of steps, so the step has to give a little. A
    // run of exactly 25 m would take 24 steps of 1.04 m, for instance, as 25 steps of 1 m would
    // need 26 points.
    EXPECT_EQ(points.size() % 2, 1u);
    // The first and last points get no ray, as one cast at the very edge of a collider may pass it
    // by. Falling z from point to point means that they run uphill.
    for (std::size_t index = 1; index + 1 < points.size(); ++index) {
        EXPECT_LT(points[index].z, points[index - 1].z);
        EXPECT_NEAR(Distance(points[index], points[index - 1]), 1.0f, 0.1f);
        const std::optional<RayHit> hit = Physics::Raycast({points[index] + kUp, kDown});
        ASSERT_TRUE(hit);
        // The ray starts 1 m above the point, and the first thing it meets must be the rail and
        // not the snow beneath.
        EXPECT_TRUE(hit->collider->HasTag("collision_grind"));
        EXPECT_THAT(hit->point, IsNear(points[index], 0.06f));
    }
}

TEST_F(CourseBuilderTest, APipeWallEndsVerticalAndItsGuideCarriesOnFlush) {
    const RidingLine& line = Raise(Description(
        R"([{"length": 200, "width": 50, "features": [{"type": "Pipe", "at": 20, "length": 160, "width": 20, "height": 6}]}])"));
    // This point must lie within the pipe, which runs from 20 to 180 m down the course.
    const Vector3 floor = line.points[50].position;
    for (const Vector3& outward : {kRight, -kRight}) {
        // The wall is 6 m high, so 5.9 meets it just below the lip, while 6.2 and 15 meet the
        // guide above. All three must be 10 m away, half the pipe's width, and face straight
        // inwards, which leaves no step or lean at the lip.
        for (const float height : {5.9f, 6.2f, 15.0f}) {
            const std::optional<RayHit> hit = Physics::Raycast({floor + kUp * height, outward});
            ASSERT_TRUE(hit);
            EXPECT_TRUE(hit->collider->HasTag("collision_halfpipe"));
            EXPECT_NEAR(hit->distance, 10.0f, 0.02f);
            EXPECT_THAT(hit->normal, IsNear(-outward, 0.03f));
        }
    }
}

// Both sections turn on the same radius of about 75 m: 63 m over 48 degrees is 63 / 0.838, and 126
// m over 96 degrees is the same.
TEST_F(CourseBuilderTest, PointsAreLocatedAgainOnTheTightestTurns) {
    const auto course =
        CourseDescription::Read(Description(R"([{"length": 63, "turn": 48}, {"length": 126, "turn": -96}])"));
    const Terrain terrain(course, {});
    for (const float along : {-30.0f, 40.0f, 100.0f, 180.0f}) {
        // At 150 m to the side a point lies beyond the centre of the turn that bends that way, yet
        // the same distance along the course has to come back.
        for (const float across : {-150.0f, -60.0f, 0.0f, 25.0f, 60.0f}) {
            const Spot found = terrain.Locate(terrain.Point({along, across}));
            EXPECT_THAT(Vector2(found.along, found.across), IsNear(Vector2(along, across), 0.1f));
        }
    }
}

TEST_F(CourseBuilderTest, AShadowIsBakedWhereTheSunThrowsIt) {
    const auto course =
        CourseDescription::Read(Description(R"([{"length": 150, "turn": 35, "width": 60, "banks": 0}])"));
    Site site(course);
    const Spot shaded{90.0f, -5.0f};
    // The boulder hangs 20 m from the shaded spot in the direction of the sun, so its shadow must
    // fall on that spot.
    const Vector3 aloft = site.terrain.Point(shaded) + course.region.daylight.ToSun() * 20.0f;
    site.Place(*Model::Find("Boulder"), shaded, aloft, kIdentity, 1.5f, kWhite);
    // The boulder is placed before the scenery is closed, and the map is read only afterwards.
    site.CloseScenery();

    const auto exposure = [&](Spot spot) {
        const glm::ivec2 texel = PisteArea(site.terrain).ToTexels(spot);
        return site.pisteMap->GetImage().At(texel.x, texel.y).ToColor().r;
    };
    EXPECT_LT(exposure(shaded), 0.15f);
    // The ground straight beneath the boulder stays lit. A shadow dropped straight down instead of
    // along the sun's rays would darken this spot and leave the other one bright.
    EXPECT_GT(exposure(site.terrain.Locate(aloft)), 0.35f);
}

TEST_F(CourseBuilderTest, AModelShownOnlyFromSomeQualityCanBeNeitherSolidNorALamp) {
    // Each model breaks the rule in one way only, the first with a solid part and the second with
    // a flare. The check after the loop shows that a minQuality by itself is accepted.
    for (const char* model : {R"({"minQuality": "Med", "parts": [{"solid": true}]})",
                              R"({"minQuality": "Med", "parts": [{}], "flare": "Prefabs/Effects/LanternFlare"})"}) {
        EXPECT_THAT([&] { Model::FromJson(Json::Parse(model)); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("cannot have a minQuality")))
            << model;
    }
    EXPECT_EQ(Model::FromJson(Json::Parse(R"({"minQuality": "Med", "parts": [{}]})"))->minQuality, "Med");
}

TEST_F(CourseBuilderTest, MistakesAreNamedWithTheirPlace) {
    // Each description holds one mistake. In the second, 20 m over 30 degrees is a radius of about
    // 38 m, too tight a turn. In the fifth, the prop at 5 m of section 2 is reported at 105 m,
    // because places are told from the start of the course and an empty section is 100 m long.
    const std::pair<const char*, const char*> mistakes[] = {
        {"[]", "at least one section"},
        {R"([{}, {"length": 20, "turn": 30}])", "section 2: it turns on a radius"},
        {R"([{"turn": 30}, {"turn": 30}])", "section 2: it ends more than"},
        {R"([{"lenght": 30}])", "lenght"},
        {R"([{}, {"features": [{"name": "Igloo", "at": 5}]}])", "the Prop at 105 m: there is no resource"},
        {R"([{"features": [{"type": "Kicker", "angle": 0}]}])", "the Kicker at 0 m"},
        {R"([{"features": [{"type": "Rail", "at": 9000}]}])", "the Rail at 9000 m: it is off the mountain"},
        {R"([{"features": [{"type": "Letter", "count": 6}]}])", "no more than 5 letters"},
    };
    for (const auto& [sections, message] : mistakes) {
        const Json description = Description(sections);
        EXPECT_THAT([&] { BuildCourse(description); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

} // namespace
