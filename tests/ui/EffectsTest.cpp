/*
 * Runs the interface's fades, pulses and shakes on objects made from JSON, and checks tint or
 * position after set stretches of game time.
 */
#include "UITest.h"
#include "engine/gui/GuiSprite.h"
#include "framework/quality/TQQualitySettings.h"
#include "ui/effects/AutoShake.h"

using namespace TQ_SnowboardGame::UI;

namespace {

TEST_F(UITest, AFadeWaitsCrossesHalfWayAndRemovesItsObject) {
    const struct {
        const char* overlay;
        float alphaWhileWaiting;
    } cases[] = {
        {R"({"components": {"GuiSprite": {}, "FadeIn": {"fadeDelay": 0.5}}})", 0.0f},
        {R"({"components": {"GuiSprite": {}, "FadeOut": {"fadeDelay": 0.5}}})", 1.0f},
    };
    for (const auto& each : cases) {
        // A handle, because the object is expected to vanish: it then tests false, where a
        // reference would dangle.
        const Handle<GuiSprite> sprite = Make(each.overlay).GetComponent<GuiSprite>();
        RunFor(0.4f);
        EXPECT_EQ(sprite->tint.a, each.alphaWhileWaiting);
        // The waits add up to 0.4, 1.0 and 1.7 seconds. With a delay of 0.5 that is before the
        // fade, half a second into it, and well after its end.
        RunFor(0.6f);
        EXPECT_NEAR(sprite->tint.a, 0.5f, 0.1f);
        RunFor(0.7f);
        EXPECT_FALSE(sprite);
    }
}

TEST_F(UITest, PulsesGoToNothingAndComeBack) {
    for (const char* pulse : {
             R"({"components": {"GuiSprite": {}, "AnimatePulse": {}}})",
             R"({"components": {"GuiSprite": {}, "UIButtonPulsating": {"simulationTime": 1, "destroyOnEnd": false}}})",
         }) {
        // A plain reference is enough here, as the object must outlive both waits; destroyOnEnd is
        // off for that reason.
        const GuiSprite& sprite = *Make(pulse).GetComponent<GuiSprite>();
        RunFor(1.0f);
        EXPECT_LT(sprite.tint.a, 0.1f) << pulse;
        RunFor(1.0f);
        EXPECT_GT(sprite.tint.a, 0.9f) << pulse;
    }
}

TEST_F(UITest, AShakeKeepsNearItsPlaceAndRestsWhenStoppedOrNotAllowed) {
    constexpr Vector3 kRest{3.0f, 2.0f, 0.0f};
    SceneObject& object =
        Make(R"({"position": [3, 2, 0], "components": {"AutoShake": {"shakeDelta": [0.5, 0.5, 0]}}})");
    AutoShake& shake = *object.GetComponent<AutoShake>();
    const auto placeAfterAWhile = [&] {
        RunFor(1.0f);
        return object.GetTransform().LocalPosition();
    };

    shake.Shake();
    // This flag is static and outlasts the engine, so it has to be true again before the test
    // ends.
    TQ_GameplayFramework::TQQualitySettings::uiAnimationActive = false;
    EXPECT_EQ(placeAfterAWhile(), kRest);
    TQ_GameplayFramework::TQQualitySettings::uiAnimationActive = true;
    EXPECT_NE(placeAfterAWhile(), kRest);
    // The shake reaches 0.5 along each of two axes, so the farthest corner is the root of 0.25 +
    // 0.25 away, about 0.707.
    EXPECT_THAT(placeAfterAWhile(), IsNear(kRest, 0.71f));
    shake.StopShake();
    EXPECT_EQ(placeAfterAWhile(), kRest);
}

} // namespace
