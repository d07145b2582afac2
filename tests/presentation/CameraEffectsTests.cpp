/*
 * Runs camera components with an offscreen window and judges them by the pixels they leave or by
 * the state of the objects they make. A camera is built from a JSON fragment, the scene is moved
 * or run for a while, and one point of a drawn frame is read back. The quality settings are
 * static, so the fixture fixes the High preset first and the tests change single settings from
 * there, either before making a camera or followed by applying them.
 */
#include "app/Types.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/render/assets/RenderTexture.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "framework/quality/TQQualitySettings.h"
#include "gamedata/SnowboardLevelInfo.h"
#include "presentation/effects/SpeedBlur.h"
#include "presentation/flares/LensFlare.h"
#include "support/EngineTest.h"

namespace TQ_SnowboardGame {
namespace {

using enum eQualityLevel;

class CameraEffectsTest : public EngineTest {
protected:
    CameraEffectsTest() {
        RegisterAllTypes();
        TQQualitySettings::FixPreset(High);
    }

    // The fragment is pasted in after the Camera entry as further members of the same JSON object,
    // so it must hold at least one; an empty one would leave a trailing comma. Doubled braces are
    // fmt's escape for single ones.
    Camera& CameraWith(std::string_view components) {
        return *Make(fmt::format(R"({{"components": {{"Camera": {{"cullingMask": [0]}}, {}}}}})", components))
                    .GetComponent<Camera>();
    }

    // Drawing also moves the engine on by one frame, so two draws in a row do not show the same
    // moment.
    Pixel Draw(int x, int y) {
        m_engine->Frame(kFrame, true);
        return m_window.ReadFrame().At(x, y);
    }

    Window m_window{{.width = 160, .height = 90, .offscreen = true}};
};

TEST_F(CameraEffectsTest, SnowfallStopsAndStartsAtVolumesAndThinsWithQuality) {
    Scenes::Create("Level").AddComponent<SnowboardLevelInfo>().precipitationInfo.precipitationPrefab =
        Scenes::Template("Particles/Snowfall");
    Make(
        R"({"name": "on_and_off_tunnel", "position": [0, 0, 40], "components": {"BoxCollider": {"size": 5, "isTrigger": true}}})");
    Make(
        R"({"name": "off_tunnel", "position": [0, 0, 80], "components": {"BoxCollider": {"size": 5, "isTrigger": true}}})");
    Camera& camera = CameraWith(R"("PrecipitatonSpawner": {})");
    const Handle<ParticleSystem> snow = camera.GetObject().GetComponentInChildren<ParticleSystem>();
    // The boxes are centred at 40 and 80. Snow has to be off 17 short of the first, still off 5
    // beyond it, and on again 17 short of the second.
    for (const auto& [z, falls] : {std::pair{0.0f, true}, {23.0f, false}, {45.0f, false}, {63.0f, true}}) {
        camera.GetTransform().SetPosition({0.0f, 0.0f, z});
        Step(3);
        EXPECT_EQ(snow->emitting, falls) << z;
    }

    const int full = snow->maxParticles;
    // Each divisor applies to the amount read at High. Going from Min to Ultra shows that cuts do
    // not pile up, and Low comes last because the check after the loop needs it.
    for (const auto& [quality, divisor] : {std::pair{Min, 4}, {Ultra, 1}, {Low, 2}}) {
        TQQualitySettings::particleQuality = quality;
        TQQualitySettings::ApplyQualitySettings();
        EXPECT_EQ(snow->maxParticles, full / divisor);
    }
    camera.GetObject().SetActive(false);
    camera.GetObject().SetActive(true);
    Step();
    EXPECT_EQ(Scenes::FindComponent<ParticleSystem>(), nullptr) << "none is made at Low";
    TakeErrors(); // the level has no game
}

TEST_F(CameraEffectsTest, BlurLingersAtTheSidesOnlyWhileTheCameraMoves) {
    Camera& camera = CameraWith(R"("SpeedBlur": {"shader": "Shaders/Effects/SpeedBlur", "maxBlurAmount": 0.5})");
    // Draws a black frame, then turns the background white and moves the camera, so a result below
    // 255 is what remains of the black frame.
    const auto flashAfter = [&](float metres, int x) {
        camera.backgroundColor = kBlack;
        Draw(0, 0);
        camera.backgroundColor = kWhite;
        camera.GetTransform().SetPosition(camera.GetTransform().Position() + kForward * metres);
        return Draw(x, 45).r;
    };
    EXPECT_EQ(flashAfter(0.0f, 0), 255);
    // An even mix of black and white would be 127.5, within the accepted 125 to 145.
    EXPECT_NEAR(flashAfter(1.0f, 0), 135, 10);
    EXPECT_EQ(flashAfter(1.0f, 80), 255);
    Time::SetScale(0.0f);
    EXPECT_EQ(flashAfter(0.0f, 0), 255) << "paused";

    TQQualitySettings::effectsQuality = Med;
    const SpeedBlur& modest =
        *CameraWith(R"("SpeedBlur": {"shader": "Shaders/Effects/SpeedBlur"})").GetComponent<SpeedBlur>();
    Step();
    EXPECT_FALSE(modest.IsEnabled());
}

TEST_F(CameraEffectsTest, ASpawnedFlareShinesUntilSomethingHidesIt) {
    Make(
        R"({"position": [0, 0, 50], "components": {"TQFlareSpawner": {"LenseFlareTemplate": "@Prefabs/Effects/SunFlare"}}})");
    constexpr std::string_view kSetup = R"("TQFlareCameraSetup": {"FlareAtlas": "@Prefabs/Effects/FlareAtlas"})";
    TQQualitySettings::effectsQuality = Low;
    CameraWith(kSetup).GetObject().Destroy();
    Step(2);
    EXPECT_THAT(LensFlare::All(), testing::IsEmpty());

    TQQualitySettings::effectsQuality = Med;
    CameraWith(kSetup);
    RunFor(0.5f);
    EXPECT_GT(Draw(80, 45).r, 200);
    Make(
        R"({"layer": "PLAYER", "components": {"MeshRenderer": {"mesh": "Meshes/Quad", "material": "Materials/Lit"}}})");
    // This box has a collider and no renderer, so it stands in front of the flare at 50 without
    // painting over it.
    Make(R"({"position": [0, 0, 20], "components": {"BoxCollider": {}}})");
    RunFor(0.5f);
    EXPECT_EQ(Draw(80, 45).r, 0);
}

TEST_F(CameraEffectsTest, ALampsFlareShrinksWithDistanceAndThenGoesOut) {
    Make(R"({"components": {"TQFlareSpawner": {"LenseFlareTemplate": "@Prefabs/Effects/LanternFlare"}}})");
    Camera& camera = CameraWith(R"("TQFlareCameraSetup": {"FlareAtlas": "@Prefabs/Effects/FlareAtlas"})");
    const auto glowFrom = [&](float metres, int x) {
        camera.GetTransform().SetPosition(-kForward * metres);
        RunFor(0.5f);
        return Draw(x, 45).r;
    };
    // Column 84 is four pixels from the centre at 80. At 60 metres it is dark while the centre
    // still glows, so the flare has shrunk; at 200 the centre is dark too.
    EXPECT_GT(glowFrom(10.0f, 84), 20);
    EXPECT_EQ(glowFrom(60.0f, 84), 0);
    EXPECT_GT(glowFrom(60.0f, 80), 20);
    EXPECT_EQ(glowFrom(200.0f, 80), 0);
}

TEST_F(CameraEffectsTest, AReducedResolutionStillFillsTheScreen) {
    constexpr std::string_view kReduction =
        R"("ResolutionReduction": {"renderPlaneTemplate": "@Prefabs/Effects/ImagePlane"})";
    EXPECT_EQ(CameraWith(kReduction).targetTexture, nullptr);

    TQQualitySettings::screenPercentage = 0.5f;
    Camera& camera = CameraWith(kReduction);
    camera.backgroundColor = {1.0f, 0.0f, 0.0f};
    ASSERT_NE(camera.targetTexture, nullptr);
    // Half of the window's 160 columns. Red in two opposite corners then shows that the smaller
    // picture is stretched over the whole window.
    EXPECT_EQ(camera.targetTexture->Width(), 80);
    EXPECT_EQ(Draw(0, 0).r, 255);
    EXPECT_EQ(Draw(159, 89).r, 255);
}

} // namespace
} // namespace TQ_SnowboardGame
