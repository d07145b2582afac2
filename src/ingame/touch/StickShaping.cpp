/*
 * Turns the thumb's place on the touch stick into the values that a rider's controller takes.
 * Shape squares the disc, cuts the dead zone and bends what is left by powers that depend on
 * isTablet, while the steering also moves at a limited rate from the value handed in. SendTo then
 * passes the result to the controller. No state is kept here between frames, so the caller has to
 * hand back the last steering.
 */
#include "ingame/touch/StickShaping.h"

#include "gamedata/SnowboardConst.h"
#include "riding/controllers/SnowboardController.h"
#include "riding/input/InputAdjustments.h"

namespace TQ_SnowboardGame::UI {

namespace {

// Powers: above 1 gives finer control near the middle, below 1 a quicker response.
constexpr float kSteeringCurve = 1.7f;
constexpr float kSpinFlipCurve = 0.7f;

} // namespace

void StickInput::SendTo(SnowboardController& controller) const {
    if (SnowboardConst::STERRING_TYPE == SteeringSystem::STICK)
        controller.SetPawnSteeringInput(steering);
    // One axis feeds both inputs with opposite signs: a speed of -0.4 goes out as brake 0.4 and
    // speed -0.4.
    controller.SetPawnBrakeInput(-speed);
    controller.SetPawnSpeedInput(speed);
    controller.SetPawnSpinFlipInput(spinFlip);
    controller.SetPawnHorizontalTrickInput(trick.x);
    controller.SetPawnVerticalTrickInput(trick.y);
    controller.SetPawnBalanceInput(balance);
}

void StickShaping::Describe(TypeBuilder<StickShaping>& type) {
    type.Name("TQ_SnowboardGame.UI.StickShaping");
    type.Field("RegularStickDeadzone", &StickShaping::RegularStickDeadzone);
    type.Field("TabletStickDeadzoneMultiplier", &StickShaping::TabletStickDeadzoneMultiplier);
    type.Field("TabletStickCurveMultiplier", &StickShaping::TabletStickCurveMultiplier);
    type.Field("stickInterpolationRate", &StickShaping::stickInterpolationRate);
}

StickInput StickShaping::Shape(Vector2 stick, float previousSteering, float deltaTime) const {
    namespace Adjust = InputAdjustments;
    const Vector2 push = Adjust::AxialDeadzone(Adjust::ProjectCircularToSquare(stick), GetStickDeadzone());
    const float steeringTarget = Adjust::Curve(push.x, StickSteeringCurve());
    // With stickInterpolationRate 3 and INTERP_VALUE 1, a frame of 0.02 s moves the steering by at
    // most 0.06, while speed and balance jump straight to their targets.
    return {.steering = MoveTowards(previousSteering, steeringTarget, StickSteeringInterpolationRate() * deltaTime),
            .speed = Adjust::Curve(push.y, StickSpeedCurve()),
            .balance = Adjust::Curve(push.x, StickBalanceCurve()),
            .spinFlip = Adjust::RadialCurve(push, StickSpinFlipCurve()),
            .trick = push};
}

Vector2 StickShaping::GetStickDeadzone() const {
    // With the default values a tablet's dead zone is (0.05, 0.1).
    return RegularStickDeadzone * (isTablet ? TabletStickDeadzoneMultiplier : 1.0f);
}

float StickShaping::StickSteeringCurve() const {
    return SnowboardConst::STEERING_VALUE * kSteeringCurve * CurveFactor();
}

float StickShaping::StickSteeringInterpolationRate() const {
    return stickInterpolationRate * SnowboardConst::INTERP_VALUE;
}

float StickShaping::StickSpinFlipCurve() const {
    return kSpinFlipCurve * CurveFactor();
}

} // namespace TQ_SnowboardGame::UI
