/*
 * Reads the stick, keys and buttons in UpdateInput() and feeds them to the setters and triggers of
 * SnowboardController, whose LateTick() passes them on. Its own LateTick() first looks for double
 * flicks in the trick input just gathered. Button states and the smoothed steering persist between
 * frames, while the other inputs are built anew each time.
 */
#include "riding/controllers/SnowboardPlayerController.h"

#include "framework/players/TQPlayerState.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQGameState.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "riding/input/InputAdjustments.h"
#include "riding/input/TQInput_Old.h"

namespace TQ_SnowboardGame {
namespace {

using namespace LegacyInput;
using InputAdjustments::AxialDeadzone, InputAdjustments::ProjectCircularToSquare, InputAdjustments::RadialCurve;

constexpr eKey kJump = eKey::Action4;
constexpr eKey kRearGrab = eKey::Action5;
constexpr eKey kGrind = eKey::Action6;
constexpr eKey kFrontGrab = eKey::Action7;

// A flick begins beyond the first and is over within the second, so a trembling stick makes only one.
constexpr float kFlickBegin = 0.7f;
constexpr float kFlickEnd = 0.5f;
constexpr float kSecondsBetweenSwitches = 1.0f;

// Opposite keys cancel out. Stick and keys together can exceed 1 on an axis;
// ProjectCircularToSquare() limits the length afterwards.
Vector2 ReadStick(const TQInput_Old& input) {
    const auto keys = [&](eKey positive, eKey negative) { return input.GetKey(positive) - input.GetKey(negative); };
    return Vector2(input.GetAxis(eAxis::Axis0), input.GetAxis(eAxis::Axis1)) +
           Vector2(keys(eKey::Action2, eKey::Action0), keys(eKey::Action1, eKey::Action3));
}

} // namespace

void SnowboardPlayerController::Describe(TypeBuilder<SnowboardPlayerController>& type) {
    type.Name("TQ_SnowboardGame.SnowboardPlayerController").Base<SnowboardController>();
    type.Field("stickInterpolationRate", &SnowboardPlayerController::stickInterpolationRate);
    type.Field("doubleTabTime", &SnowboardPlayerController::doubleTabTime);
}

void SnowboardPlayerController::OnCreate() {
    // UpdateInput() dereferences Instance() without a check, so the instance must exist before the
    // first frame of input.
    TQInput_Old::CreateInstance();
}

float SnowboardPlayerController::StickSteeringInterpolationRate() const {
    return stickInterpolationRate * SnowboardConst::INTERP_VALUE;
}

void SnowboardPlayerController::UpdateInput() {
    if (!AcceptsInput())
        return;
    // Steering and a crouch held through a popup or a respawn go on acting.
    Input::ReadAcrossContexts([this] {
        // The dead zone comes after the projection and works per axis: 0.6 becomes (0.6 - 0.2) /
        // 0.8 = 0.5, which the steering curve then squares to 0.25.
        const Vector2 stick =
            AxialDeadzone(ProjectCircularToSquare(ReadStick(*TQInput_Old::Instance())), ControllerDeadzone);
        SetPawnSteeringInput(Steering(stick.x));
        // Brake and speed are mirror images: a stick.y of -0.5 gives a brake of 0.5 and a speed of
        // -0.5.
        SetPawnBrakeInput(InputAdjustments::Curve(-stick.y, ControllerBrakeCurve));
        SetPawnSpeedInput(InputAdjustments::Curve(stick.y, ControllerSpeedCurve));
        SetPawnSpinFlipInput(RadialCurve(stick, ControllerSpinFlipCurve));
        SetPawnBalanceInput(InputAdjustments::Curve(stick.x, ControllerBalanceCurve));
        SetPawnHorizontalTrickInput(stick.x);
        SetPawnVerticalTrickInput(stick.y);
        ReadTrickButtons();
    });
}

bool SnowboardPlayerController::AcceptsInput() const {
    const TQGame* game = WorldInfo()->ActiveGame();
    // A missing game, game state or player state does not block input.
    const bool isPaused = game && game->GameState() && game->GameState()->GamePaused;
    const bool hasFinished = PlayerState() && PlayerState()->hasFinished;
    return !isInputLocked && !isPaused && !hasFinished;
}

float SnowboardPlayerController::Steering(float stickX) {
    // Tilt acts directly, without smoothing, and leaves interpolatedSteeringValue untouched. An
    // active pad takes precedence over it.
    if (SnowboardConst::STERRING_TYPE == SteeringSystem::TILT && !TQInput_Old::AnyActiveController())
        return Input::Acceleration().x * SnowboardConst::ACCEL_VALUE;
    // Moves by a limited step per frame: at a rate of 6 and a frame of 0.02 s, by at most 0.12, so
    // going from 0 to 1 takes about 0.17 s.
    interpolatedSteeringValue =
        MoveTowards(interpolatedSteeringValue, InputAdjustments::Curve(stickX, ControllerSteeringCurve),
                    StickSteeringInterpolationRate() * Time::Delta());
    return interpolatedSteeringValue;
}

void SnowboardPlayerController::ReadTrickButtons() {
    using Self = SnowboardController;
    const TQInput_Old& input = *TQInput_Old::Instance();
    // Calls whileHeld on every frame the key is down and onRelease once, on the first frame it is
    // up. The parameter types also select the grab and grind overloads that take no direction.
    const auto follow = [&](eKey key, void (Self::*whileHeld)(), void (Self::*onRelease)()) {
        const bool isHeld = input.GetKey(key);
        const bool wasHeld = std::exchange(m_wasHeld[static_cast<int>(key)], isHeld);
        if (isHeld)
            (this->*whileHeld)();
        else if (wasHeld)
            (this->*onRelease)();
    };
    follow(kJump, &Self::TriggerPawnPrepareJump, &Self::TriggerPawnReleaseJump);
    follow(kFrontGrab, &Self::TriggerPawnFrontGrab, &Self::TriggerReleasePawnFrontGrab);
    // Read after the front grab, so if both buttons go down in the same frame the rear request
    // overwrites the front one.
    follow(kRearGrab, &Self::TriggerPawnRearGrab, &Self::TriggerReleasePawnRearGrab);
    follow(kGrind, &Self::TriggerPawnStartTryGrind, &Self::TriggerPawnEndTryGrind);
}

void SnowboardPlayerController::LateTick() {
    if (Pawn() && canSwitchStance) {
        // Must precede the base LateTick(), which clears the trick input that the flicks are read
        // from.
        SwitchStanceOnDoubleFlick(m_left, m_right);
        SwitchStanceOnDoubleFlick(m_right, m_left);
    }
    SnowboardController::LateTick();
}

void SnowboardPlayerController::SwitchStanceOnDoubleFlick(Flick& side, Flick& otherSide) {
    const float push = side.direction == eReorientDirection::Left ? -HorizontalTrickInput() : HorizontalTrickInput();
    // A push of 0.75 begins a flick, 0.6 still belongs to it, and at 0.5 it is over.
    const bool isPushed = push > (side.wasPushed ? kFlickEnd : kFlickBegin);
    const bool isNewFlick = isPushed && !side.wasPushed;
    side.wasPushed = isPushed;
    if (!isNewFlick)
        return;

    // A flick to one side ends the other's wait, so left, right, left is no double flick.
    StopTimer(otherSide.window);
    if (!side.window) {
        // Timed from the start of the first flick. The captured reference is to m_left or m_right,
        // which outlive this call.
        side.window = SetTimer(doubleTabTime, [&side] { side.window = nullptr; });
        return;
    }
    StopTimer(side.window);
    Pawn()->SwitchStance(side.direction);
    StartRoutine(WaitBeforeNextSwitch());
}

Routine SnowboardPlayerController::WaitBeforeNextSwitch() {
    // While this is false LateTick() skips the flicks and wasPushed stays as it was, so a stick
    // held over throughout the wait is not a new flick afterwards.
    canSwitchStance = false;
    co_await Wait::Seconds(kSecondsBetweenSwitches);
    canSwitchStance = true;
}

} // namespace TQ_SnowboardGame
