/*
 * Checks the parts of rendering that work without a window: camera conversions, skinning,
 * particles, trails and the loading of textures, shaders and meshes. Components are made from
 * JSON, time is advanced with Step or RunFor, and the results are read from the components instead
 * of from pixels. Numbers such as rates and lifetimes are chosen so that the expected counts
 * follow from simple arithmetic.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Types.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "support/EngineTest.h"

namespace {

class HeadlessRenderTest : public EngineTest {
protected:
    HeadlessRenderTest() { RegisterRenderTypes(); }

    ParticleSystem& Emitter(std::string_view fields) {
        // The doubled braces are literal ones for fmt; the single pair takes the fields, which
        // must be a JSON object of their own.
        return *Make(fmt::format(R"({{"components": {{"ParticleSystem": {}}}}})", fields))
                    .GetComponent<ParticleSystem>();
    }
};

TEST_F(HeadlessRenderTest, CameraConvertsBetweenWorldAndScreenAsItProjects) {
    Camera& camera = *Make(R"({"position": [3, 4, 5], "rotation": [20, 70, 10], "components": {"Camera": {}}})")
                          .GetComponent<Camera>();
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        // The point is to the right of the camera's axis and above it, so both screen coordinates
        // must pass the middle of a 1280 x 720 screen, with y counted upwards.
        const Vector3 world = camera.GetTransform().PointToWorld({2, 1, 8});
        const Vector3 screen = camera.WorldToScreenPoint(world);
        const Vector4 clip = camera.GetView().worldToClip * Vector4(world, 1.0f);

        EXPECT_GT(screen.x, 640.0f);
        EXPECT_GT(screen.y, 360.0f);
        // Clip coordinates divided by w run from -1 to 1. Adding 1 and multiplying by half the
        // screen size gives pixels, so an x of 0.5 lands at 1.5 * 640 = 960.
        EXPECT_THAT(Vector2(screen), IsNear((Vector2(clip) / clip.w + 1.0f) * Vector2(640, 360), 0.01f));
        EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(world, 1e-3f));
        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_THAT(ray.At(Distance(ray.origin, world)), IsNear(world, 1e-3f));
    }
}

TEST_F(HeadlessRenderTest, SkinFollowsJointsFoundByName) {
    SceneObject& model = Make(R"({"children": [{"name": "Body", "components": {"SkinnedMeshRenderer": {}}},
        {"name": "hip", "children": [{"name": "knee", "position": [0, 1, 0]}]}]})");
    // The knee's matrix takes a vertex into the joint's space: (0, 2, 0) becomes (0, 1, 0). The
    // first vertex follows the hip, the second the knee and the third both by half.
    model.GetComponentInChildren<SkinnedMeshRenderer>()->mesh =
        std::make_shared<Mesh>(MeshData{.positions = {{0, 0, 0}, {0, 2, 0}, {1, 1, 0}},
                                        .skin = {{}, {{1}}, {{1, 0}, {0.5f, 0.5f}}},
                                        .indices = {0, 1, 2},
                                        .joints = {{"hip"}, {"knee", Compose({0, -1, 0}, kIdentity, kOne)}}});

    SceneObject& copy = model.Clone({10, 0, 0}, kIdentity);
    // Only the copy's knee is bent, so its skin must have found the joints under the copy and not
    // under the model. The second vertex turns from (0, 1, 0) to (1, 0, 0) and, with the knee at
    // (10, 1, 0), ends at (11, 1, 0). The third is midway between (10, 0, 0) from the knee and
    // (11, 1, 0) from the hip.
    copy.Find("hip/knee")->GetTransform().SetLocalEuler({0, 0, -90});
    auto& skin = *copy.GetComponentInChildren<SkinnedMeshRenderer>();
    EXPECT_THAT(skin.Pose()->Data().positions,
                testing::ElementsAre(IsNear(Vector3(10, 0, 0), 1e-4f), IsNear(Vector3(11, 1, 0), 1e-4f),
                                     IsNear(Vector3(10.5f, 0.5f, 0), 1e-4f)));
    EXPECT_TRUE(skin.WorldBounds().Contains({10.9f, 0.9f, 0}));

    // With one weight the third vertex follows the knee alone, which takes it to the origin. Both
    // joints together would give (0.5, 0.5, 0).
    RenderQuality::Current().skinWeights = 1;
    copy.GetTransform().SetPosition(kZero);
    EXPECT_THAT(skin.Pose()->Data().positions[2], IsNear(kZero, 1e-4f));
}

TEST_F(HeadlessRenderTest, ParticlesAreBornAtTheirRateAndHoldStillInAPause) {
    ParticleSystem& system = Emitter(R"({"emissionRate": 100, "lifetime": 0.5})");
    RunFor(1.0f);
    // A rate of 100 and a life of 0.5 keep about 50 alive. The margin allows for births and deaths
    // that fall on a step.
    EXPECT_NEAR(system.Particles().size(), 50, 2);

    Time::SetScale(0.0f);
    const Vector3 position = system.Particles().front().position;
    Step(60);
    EXPECT_EQ(system.Particles().front().position, position);

    Time::SetScale(1.0f);
    system.maxParticles = 10;
    RunFor(1.0f);
    // A full second lets the particles born before the limit die first, so the count is down to
    // the limit by now.
    EXPECT_LE(system.Particles().size(), 10u);
    system.emitting = false;
    RunFor(0.6f);
    EXPECT_TRUE(system.Particles().empty());
}

TEST_F(HeadlessRenderTest, ABurstComesOncePerRestart) {
    ParticleSystem& system = Emitter(R"({"emissionRate": 0, "burst": 7, "loop": false, "duration": 0.1})");
    RunFor(0.5f);
    EXPECT_EQ(system.Particles().size(), 7u);
    system.Restart();
    Step();
    // Restart gives a new burst but keeps the particles still flying, hence 14 and not 7.
    EXPECT_EQ(system.Particles().size(), 14u);
    RunFor(1.1f);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(HeadlessRenderTest, WrappedParticlesStayAroundAMovingEmitter) {
    ParticleSystem& system = Emitter(R"({"box": 4, "wrapInBox": true, "prewarm": true, "lifetime": 5})");
    Step();
    // The emitter jumps 100 units and turns at once. Wrapping has to bring the particles along,
    // which is checked in the emitter's own space with a little slack for rounding.
    system.GetTransform().SetPose({100, 0, 0}, FromEuler({30, 40, 0}));
    Step();
    // Two steps alone would have produced few particles. The number comes from prewarming, and it
    // also keeps the loop below from passing on an empty list.
    ASSERT_GT(system.Particles().size(), 40u);
    for (const Particle& particle : system.Particles())
        EXPECT_TRUE(
            Bounds::Around(kZero, Vector3(4.01f)).Contains(system.GetTransform().PointToLocal(particle.position)));
}

TEST_F(HeadlessRenderTest, ATrailKeepsStrokesApartAndForgetsOldPoints) {
    auto& trail = *Make(R"({"components": {"TrailRenderer": {"maxNumberOfPoints": 8}}})").GetComponent<TrailRenderer>();
    const auto travel = [&](bool emit, int metres) {
        trail.emit = emit;
        for (int i = 0; i < metres; ++i) {
            trail.GetTransform().SetPosition(trail.GetTransform().Position() + kForward);
            Step();
        }
    };
    travel(true, 10);
    travel(false, 2);
    travel(true, 3);

    ASSERT_EQ(trail.Points().size(), 8u);
    // Points are laid at z 1 to 10 and, after the gap, at 13 to 15. The newest 8 are 6 to 10 and
    // 13 to 15, so index 4 is the end of the first stroke and index 5 the start of the second.
    EXPECT_EQ(trail.Points()[4].position.z, 10.0f);
    EXPECT_TRUE(trail.Points()[5].startsStroke);
    trail.emit = false;
    RunFor(1.1f);
    EXPECT_TRUE(trail.Points().empty());
}

TEST_F(HeadlessRenderTest, AnSvgLoadsAtItsStatedSizeWithoutDarkFringes) {
    WriteContent("Dot.svg", R"(<svg width="32" height="16" viewBox="0 0 2 1" data-repeat="v" data-mipmaps="true">
        <rect width="0.5" height="0.5" fill="#FF8000"/></svg>)");
    const auto texture = Resources::Require<Texture>("Dot");
    EXPECT_EQ(texture->Width(), 32);
    EXPECT_TRUE(texture->Options().mipmaps && texture->Options().repeatV && !texture->Options().repeatU);
    EXPECT_EQ(texture->GetImage().At(2, 2), (Pixel{255, 128, 0, 255}));
    // This pixel is fully transparent but still carries the orange's red. If it were black,
    // filtering across the shape's edge would darken it.
    EXPECT_GT(texture->GetImage().At(30, 14).r, 240);
    EXPECT_EQ(texture->GetImage().At(30, 14).a, 0);
}

TEST_F(HeadlessRenderTest, BadContentIsReportedWithItsCause) {
    WriteContent("Shaders/NoInclude.glsl", "#include \"Include/Absent\"");
    WriteContent("Shaders/BadPragma.glsl", "\n#pragma blend Purple");
    WriteContent("Garbage.png", "not a picture");
    // Each pair holds a material description and a piece of text that the error must contain, so
    // that it points at the cause: a path, a line, a stray key or a file.
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "needs a shader"},
        {R"({"shader": "Shaders/NoInclude"})", "Include/Absent"},
        {R"({"shader": "Shaders/BadPragma"})", "line 2"},
        {R"({"shader": "Shaders/Lit", "colour": 1})", "colour"},
        {R"({"shader": "Shaders/Lit", "values": {"_MainTex": "Garbage"}})", "cannot be read"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Material::FromJson(Json::Parse(bad.first)); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(bad.second)));
    }
    // Two numbers do not make up a whole position, so the indices have no vertices to refer to.
    EXPECT_THROW(Mesh::FromJson(Json::Parse(R"({"positions": [0, 1], "indices": [0, 1, 2]})")), ContentError);
}

} // namespace
