/*
 * Pins down the conventions of the vector, rotation, rounding, damping and curve functions by
 * worked values, with the edge cases where a plain formula would divide by zero or overshoot.
 */
#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace {

TEST(Math, TurnsAreLeftHandedAndAppliedZThenXThenY) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight, 1e-5f));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(kDown, 1e-5f));
    // Traced in order: the turn about Z takes right to up, the one about X takes up to forward,
    // and the one about Y takes forward back to right.
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight, 1e-5f));
    EXPECT_THAT(FromEuler({90, 90, 0}) * kUp, IsNear(kRight, 1e-5f));
    EXPECT_THAT(LookRotation(kRight) * kRight, IsNear(-kForward, 1e-5f));
    EXPECT_NEAR(SignedAngle(kForward, -kRight, kUp), -90.0f, 1e-4f);
}

TEST(Math, EulerAnglesSurviveARoundTripEvenAtThePoles) {
    Random random(5);
    for (int index = 0; index < 1000; ++index) {
        Vector3 angles = random.InUnitSphere() * 360.0f;
        // At 90 or -90 degrees about X, the turns about Y and Z share one axis, so other angles
        // may come back. That is why rotations are compared, not angles.
        if (index % 10 == 0)
            angles.x = index % 20 == 0 ? 90.0f : -90.0f;
        const Quaternion rotation = FromEuler(angles);
        EXPECT_LT(Angle(FromEuler(ToEuler(rotation)), rotation), 0.1f) << testing::PrintToString(angles);
    }
}

TEST(Math, DegenerateInputsGiveUsableAnswers) {
    EXPECT_EQ(Normalized(Vector3(1e-9f)), kZero);
    EXPECT_EQ(Angle(kZero, -kOne), 0.0f);
    EXPECT_EQ(Project(kUp, kZero), kZero);
    EXPECT_EQ(LookRotation(kZero), kIdentity);
    EXPECT_EQ(Normalized(Quaternion(0, 0, 0, 0)), kIdentity);
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp, 1e-5f));
    EXPECT_THAT(Slerp(kZero, kUp, 0.5f), IsNear(kUp * 0.5f, 1e-5f));
    EXPECT_THAT(Slerp(kUp, kDown, 7.0f), IsNear(kDown, 1e-5f));

    // Lengths 1 and 3 give 2 halfway, and the direction there is at right angles to both ends.
    const Vector3 halfway = Slerp(kUp, kDown * 3.0f, 0.5f);
    EXPECT_NEAR(Length(halfway), 2.0f, 1e-5f);
    EXPECT_NEAR(halfway.y, 0.0f, 1e-5f);
}

TEST(Math, HalvesRoundToEven) {
    EXPECT_EQ(RoundToInt(0.5f), 0);
    EXPECT_EQ(RoundToInt(1.5f), 2);
    EXPECT_EQ(RoundToInt(-2.5f), -2);
}

TEST(Math, SmoothDampArrivesWithoutOvershootAndHoldsStillAtNoDelta) {
    float velocity = 500.0f;
    float value = SmoothDamp(0.0f, 1.0f, velocity, 0.2f, 0.0f);
    EXPECT_EQ(value, 0.0f);
    for (const float push : {0.0f, 500.0f}) {
        value = 0.0f;
        velocity = push;
        for (int step = 0; step < 100; ++step)
            ASSERT_LE(value = SmoothDamp(value, 1.0f, velocity, 0.2f, 0.02f), 1.0f);
        EXPECT_NEAR(value, 1.0f, 1e-4f);
    }
}

TEST(Curve, IsStraightUnlessAKeyHasSlopes) {
    // A key is a time, a value, and optionally its slopes in and out. Leaving the second key at
    // slope 0, the curve is still at 3.375 at 2.5, where a straight line would give 3.
    const Curve curve = Curve::FromJson(Json::Parse("[[0, 0], [2, 4, 2, 0], [4, 0, 0, 0]]"));
    for (const auto& [time, value] : {std::pair{-1.0f, 0.0f}, {0.5f, 1.0f}, {2.5f, 3.375f}, {3.0f, 2.0f}, {9.0f, 0.0f}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_THROW(Curve::FromJson(Json::Parse("[[1, 0], [0, 0]]")), ContentError);
}

} // namespace
