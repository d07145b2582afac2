/*
 * Builds small objects from JSON, lets simulated time pass and checks what each component did to
 * its object. The fixture registers the physics, render and framework types first, because the
 * JSON names components by those types. Time moves through calls to Step and RunFor, so expected
 * angles and counts follow from the step sizes. Time scale and effects quality are static
 * settings, to be set before the calls they should affect.
 */
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Types.h"
#include "engine/render/Types.h"
#include "engine/render/renderers/ParticleRenderer.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "framework/Types.h"
#include "framework/components/TQTimeMachine.h"
#include "framework/level/TQParticleSystemHandler.h"
#include "framework/quality/TQQualitySettings.h"
#include "framework/workarounds/Workarounds.h"
#include "support/EngineTest.h"

namespace {

using namespace TQ_GameplayFramework;

struct SmallComponents : EngineTest {
    SmallComponents() {
        RegisterPhysicsTypes();
        RegisterRenderTypes();
        RegisterFrameworkTypes();
    }
};

TEST_F(SmallComponents, AnObjectIsSwitchedOffOnlyOnAListedPlatform) {
    const auto staysOn = [this](const char* component, const char* platforms) {
        return Make(fmt::format(R"({{"components": {{"{}": {{"disabledPlatforms": {}}}}}}})", component, platforms))
            .IsActiveSelf();
    };
    // One match in the list is enough: iOS alone leaves the object on, so it is GooglePlay that
    // switches it off here. The other component goes by different names, of which Android or Other
    // matches and Editor does not.
    EXPECT_FALSE(staysOn("TQDisableOnTQPlatform", R"(["iOS", "GooglePlay"])"));
    EXPECT_TRUE(staysOn("TQDisableOnTQPlatform", R"(["iOS"])"));
    EXPECT_FALSE(staysOn("TQDisableOnPlatform", R"(["Android", "Other"])"));
    EXPECT_TRUE(staysOn("TQDisableOnPlatform", R"(["Editor"])"));
}

TEST_F(SmallComponents, SpinningAndRecordingHoldStillInAPause) {
    const SceneObject& spinner =
        Make(R"({"rotation": [0, 90, 0], "components": {"AutoSpin": {"spinAxis": [0, 90, 0]}}})");
    const auto& recorder = *Make(R"({"components": {"RigidBody": {}, "TQTimeMachine": {"updateType": "Tick"}}})")
                                .GetComponent<Support::TQTimeMachine>();
    // Eight steps of 0.25 s make 2 s. At 90 degrees a second the spinner turns by 180, from facing
    // right to facing left, and the recorder takes one capture a step. The next eight steps run at
    // a time scale of zero and must add neither angle nor captures.
    Step(8, 0.25f);
    Time::SetScale(0.0f);
    Step(8, 0.25f);
    EXPECT_THAT(spinner.GetTransform().Forward(), IsNear(-kRight, 1e-4f));
    EXPECT_EQ(recorder.Captures().size(), 8u);
}

TEST_F(SmallComponents, TurntablesTurnAboutTheirOwnAxes) {
    const struct {
        const char* component;
        Vector3 axis;
        float degreesPerSecond;
    } cases[] = {{"AutoRotate", {0.3f, 1.2f, 1.5f}, 50.0f}, {"testSpin", kUp, 10.0f}};
    for (const auto& [component, axis, degreesPerSecond] : cases) {
        const Transform& turned =
            Make(fmt::format(R"({{"rotation": [90, 0, 0], "components": {{"{}": {{}}}}}})", component)).GetTransform();
        // This must be computed before the steps, because turned refers to the live transform.
        // Four steps of 0.25 s make one second, so the angle equals degreesPerSecond. Multiplying
        // on the right turns about the object's own axis, which its starting tilt of 90 degrees
        // sets apart from the world's.
        const Quaternion expected = turned.Rotation() * AngleAxis(degreesPerSecond, Normalized(axis));
        Step(4, 0.25f);
        EXPECT_THAT(turned.Forward(), IsNear(expected * kForward, 1e-4f)) << component;
    }
}

TEST_F(SmallComponents, EffectsPlayOnlyAboveLowQuality) {
    for (const eQualityLevel quality : {eQualityLevel::Low, eQualityLevel::Med}) {
        TQQualitySettings::effectsQuality = quality;
        // Automatic play is off, so that IsPlaying can only be the result of Play.
        const SceneObject& effect = Make(R"({"components": {"ParticleSystem": {"playOnActivate": false},
            "TQParticleSystemHandler": {"particleSystems": ["."]}}})");
        effect.GetComponent<AnimationComponent::TQParticleSystemHandler>()->Play();
        EXPECT_EQ(effect.GetComponent<ParticleSystem>()->IsPlaying(), quality == eQualityLevel::Med);
    }
}

TEST_F(SmallComponents, AnObsoleteWorkaroundActsOnlyWhenAskedAndThenOnlyOnce) {
    const SceneObject& effect = Make(R"({"components": {
        "ParticleSystem": {"playOnActivate": false, "lifetime": 0.5}, "ParticleRenderer": {}}})");
    const ParticleRenderer& renderer = *effect.GetComponent<ParticleRenderer>();
    TQNoParticlesErrorWorkaround workaround;
    // Constructing the workaround logs that it is obsolete and leaves the renderer alone.
    EXPECT_TRUE(WasLogged("is obsolete") && renderer.IsEnabled());

    workaround.PerformWorkaround();
    EXPECT_FALSE(renderer.IsEnabled());
    // One live particle is enough to bring the renderer back on the next step.
    effect.GetComponent<ParticleSystem>()->Emit(1);
    Step();
    EXPECT_TRUE(renderer.IsEnabled());

    // A repeated call must not stack a second component. The particle lives 0.5 s, so after
    // another second none is left and the renderer is off again.
    workaround.PerformWorkaround();
    EXPECT_EQ(effect.GetComponents<TQNoParticlesErrorWorkaroundComponent>().size(), 1u);
    RunFor(1.0f);
    EXPECT_FALSE(renderer.IsEnabled());
}

} // namespace
