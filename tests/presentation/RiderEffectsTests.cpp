/*
 * Rides a rider down a test hill and checks the trails, particles and shadow that go with it. The
 * fixture makes a level with a fixed sun before any rider sets off, and the High preset decides
 * which variants of the effects appear. A test then steers through the stick or calls the pawn,
 * lets time pass, and looks up components under the pawn or effects by name. Shadow tests also
 * need a window, since the shadow map is read back after a drawn frame.
 */
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/RenderTexture.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "engine/render/renderers/Projector.h"
#include "framework/quality/TQQualitySettings.h"
#include "gamedata/SnowboardLevelInfo.h"
#include "presentation/effects/Contrail.h"
#include "presentation/effects/SnowTrail.h"
#include "presentation/shadows/DirectionalShadow.h"
#include "riding/RiderAppearance.h"
#include "riding/RiderTest.h"

namespace TQ_SnowboardGame {
namespace {

using enum eQualityLevel;

class RiderEffectsTest : public RiderTest {
protected:
    RiderEffectsTest() {
        m_animated = true;
        TQQualitySettings::FixPreset(High);
        m_level = &Scenes::Create("Level").AddComponent<SnowboardLevelInfo>();
        m_level->lightingInfo.SetSunDirection({1.0f, -1.0f, 0.0f});
    }

    template <class T>
    std::vector<T*> Under() const {
        return Pawn().GetObject().GetComponentsInChildren<T>();
    }

    // Spawned copies carry the suffix "(Clone)". The search covers the scene and the result is
    // dereferenced at once, so the effect must exist by then; at Med the skid spray has another
    // name and would not be found.
    ParticleSystem& Effect(const std::string& name) const {
        return *Scenes::Find(name + "(Clone)")->GetComponentInChildren<ParticleSystem>();
    }

    float ShadowOpacity() const { return Under<Projector>().at(0)->material->GetFloat("_Opacity"); }

    TestHill m_hill{15.0f};
    Handle<SnowboardLevelInfo> m_level;
};

TEST_F(RiderEffectsTest, ParticleQualityDecidesWhatExists) {
    struct Case {
        eQualityLevel quality;
        std::size_t snowTrails;
        std::size_t contrails;
        const char* spray;
    };
    // The quality is set before the rider sets off, and what it carries is counted straight
    // afterwards. A null spray stands for no particle system at all, as at Min and Low.
    for (const Case& expected : {Case{Min, 0, 0, nullptr}, Case{Low, 1, 2, nullptr},
                                 Case{Med, 2, 2, "Snow_Skid_MED(Clone)"}, Case{Ultra, 2, 2, "Snow_Skid(Clone)"}}) {
        SCOPED_TRACE(EnumToString(expected.quality));
        TQQualitySettings::particleQuality = expected.quality;
        SetOff(m_hill, 10.0f);
        EXPECT_EQ(Under<SnowTrail>().size(), expected.snowTrails);
        EXPECT_EQ(Under<Contrail>().size(), expected.contrails);
        if (expected.spray)
            EXPECT_NE(Scenes::Find(expected.spray), nullptr);
        else
            EXPECT_THAT(Under<ParticleSystem>(), testing::IsEmpty());
    }
    // The last pass was Ultra, so an effect with the Med suffix could only be left over from the
    // rider before.
    EXPECT_EQ(Scenes::Find("Hit_Tree_MED(Clone)"), nullptr) << "it goes with its rider";
}

TEST_F(RiderEffectsTest, TheTrailLiesOnTheSnowWidensInASkidAndKnowsTheSun) {
    SetOff(m_hill, 15.0f);
    const SnowTrail& trail = *Under<SnowTrail>().at(0);
    // This is a copy, because the trail goes on changing during the ride and the width is compared
    // with a later point.
    const TrailPoint straight = trail.Points().back();
    // The accepted height is 0.01 to 0.07 above the snow, so a trail sunk into the surface fails.
    EXPECT_NEAR(straight.position.y, m_hill.PointAt(0.0f, straight.position.z).y + 0.04f, 0.03f);
    EXPECT_GT(straight.tint.x, 0.9f) << "the light crosses it from left to right";
    EXPECT_LT(Effect("Snow_Skid").Particles().size(), 5u);

    m_stick.y = -1.0f;
    Ride(0.6f);
    EXPECT_GT(trail.Points().back().width, 2.0f * straight.width);
    EXPECT_GT(Effect("Snow_Skid").Particles().size(), 20u);
}

TEST_F(RiderEffectsTest, ASpinDrawsContrailsAndTheLandingBursts) {
    SetOff(m_hill, 15.0f);
    RunFor(1.0f);
    Ollie();
    ASSERT_TRUE(RideUntil(InAir));
    m_stick.x = 1.0f;
    Ride(0.5f);
    EXPECT_FALSE(Under<SnowTrail>().at(0)->IsEmitting());
    EXPECT_GT(Under<Contrail>().at(0)->Points().size(), 5u);
    EXPECT_THAT(Effect("Snow_Land").Particles(), testing::IsEmpty());

    m_stick = {};
    Fly();
    // The burst has to show within 0.2 seconds of the flight's end, and half a second later it
    // must have stopped emitting, though particles may still be in the air.
    Ride(0.2f);
    EXPECT_GT(Effect("Snow_Land").Particles().size(), 10u);
    EXPECT_FALSE(Under<Contrail>().at(0)->IsEmitting());
    Ride(0.5f);
    EXPECT_FALSE(Effect("Snow_Land").emitting);
}

TEST_F(RiderEffectsTest, ATreeShedsItsSnowForThreeSeconds) {
    m_hill.AddTree(0.0f, 20.0f);
    SetOff(m_hill, 15.0f);
    ASSERT_TRUE(RideUntil([&] { return Effect("Hit_Tree").emitting; }, 3.0f));
    EXPECT_NEAR(Effect("Hit_Tree").GetTransform().Position().z, 20.0f, 0.1f);
    // Moved ten to the side, the rider cannot touch the tree again and start the effect anew while
    // its time runs out.
    Pawn().GetTransform().SetPosition(m_hill.PointAt(10.0f, 20.0f));
    Ride(3.2f);
    EXPECT_FALSE(Effect("Hit_Tree").emitting);
}

TEST_F(RiderEffectsTest, OnARailSparksFlyAndTheShadowFades) {
    m_hill.AddRail(0.0f, 20.0f, 15.0f, 0.6f);
    SetOff(m_hill, 12.0f);
    Pawn().StartTryGrind(eGrindDirection::Center);
    ASSERT_TRUE(RideUntil(Grinding, 3.0f));
    Ride(0.25f);
    EXPECT_EQ(ShadowOpacity(), 0.0f);
    EXPECT_THAT(Effect("Grinding").Particles(), testing::Not(testing::IsEmpty()));

    Pawn().EndTryGrind();
    ASSERT_TRUE(RideUntil([&] { return Mode() != Grinding; }));
    Ride(1.05f);
    EXPECT_EQ(ShadowOpacity(), 1.0f);
    EXPECT_FALSE(Effect("Grinding").emitting);
}

TEST_F(RiderEffectsTest, ShadowsFollowTheQualityDownAndUpAgain) {
    const Window window({.width = 64, .height = 64, .offscreen = true});
    SetOff(m_hill, 5.0f);
    // One rider goes through all the levels, down to Min and up again, so what a lower level
    // removes has to come back. A map size of 0 means no shadow camera: Low keeps the shadow
    // object without one, while Min has neither.
    for (const auto& [quality, mapSize] : {std::pair{Ultra, 512}, {Low, 0}, {Min, 0}, {Med, 128}, {High, 256}}) {
        SCOPED_TRACE(EnumToString(quality));
        TQQualitySettings::shadowQuality = quality;
        TQQualitySettings::ApplyQualitySettings();
        m_engine->Frame(kFrame, true);

        EXPECT_EQ(Pawn().GetObject().Find("character_shadow(Clone)") != nullptr, quality != Min);
        ASSERT_EQ(Under<Camera>().size(), mapSize > 0 ? 1u : 0u);
        if (mapSize == 0)
            continue;
        const Image map = Under<Camera>()[0]->targetTexture->Read();
        // Pixels with no red count as shadow. Of the 16384 in a map of 128 by 128, between 656 and
        // 4095 must be covered, which rules out both an empty map and one that is mostly filled.
        const float covered = static_cast<float>(std::ranges::count(map.Pixels(), 0, &Pixel::r)) / map.Pixels().size();
        EXPECT_EQ(map.Width(), mapSize);
        EXPECT_THAT(covered, testing::AllOf(testing::Gt(0.04f), testing::Lt(0.25f)));
    }
}

TEST_F(RiderEffectsTest, AnotherRiderStaysOutOfTheShadowMap) {
    const Window window({.width = 64, .height = 64, .offscreen = true});
    SetOff(m_hill, 0.0f);
    // With time stopped the rider holds its pose, so the two maps can be compared by an exact
    // count of pixels.
    Time::SetScale(0.0f);
    const auto drawMap = [this] {
        m_engine->Frame(kFrame, true);
        const Image map = Under<Camera>().at(0)->targetTexture->Read();
        return std::ranges::count(map.Pixels(), 0, &Pixel::r);
    };
    const auto alone = drawMap();

    SceneObject& other = Scenes::Spawn("Prefabs/SnowboardRider");
    other.GetTransform().SetPosition(Position() + Vector3(0.0f, 0.0f, 0.8f));
    other.GetComponent<RiderAppearance>()->Dress("DB_CHARACTER_JOYCE", 0, "snowboard_01");
    Step(2);
    EXPECT_EQ(drawMap(), alone);
    // Keeping the other rider out of the map must not leave its renderers switched off for the
    // normal picture.
    EXPECT_TRUE(std::ranges::all_of(other.GetComponentsInChildren<Renderer>(), &Renderer::IsEnabled));
}

} // namespace
} // namespace TQ_SnowboardGame
