// Inputs, jumps, stance and the rider's stats.

#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/SnowboardPlayerInfo.h"
#include "riding/physics/SnowboardPhysicsComponent.h"

namespace TQ_SnowboardGame {

using enum eSnowboardPawnMode;

namespace {

/// How far the stick must be pushed to start a hop, or to jump off a rail sideways.
constexpr float kFirmPush = 0.5f;
// About 45 degrees: a turn counts as finished before the board points exactly at its target.
constexpr float kReorientedCosine = 0.7f;
/// For a rider without a player.
constexpr float kMiddleStat = 0.5f;

// The defaults are static because a reference is returned. The database is looked up on every
// call, so it takes over as soon as it exists.
const SnowboardPhysicsDefinition& StatRanges() {
    static const SnowboardPhysicsDefinition defaults;
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    return database ? database->PhysicsDefinition : defaults;
}

eGrindEjectDirection JumpOffDirection(float balanceInput) {
    // A push of exactly 0.5 still goes straight up.
    if (std::abs(balanceInput) <= kFirmPush)
        return eGrindEjectDirection::Up;
    return balanceInput > 0.0f ? eGrindEjectDirection::Right : eGrindEjectDirection::Left;
}

} // namespace

float SnowboardPawn::GetBrakeInput() const {
    // The first half of the brake's travel is a dead zone: 0.75 gives 0.5, and 1 gives 1. The
    // checks for hops and stance compare the result with 0 and depend on that zone.
    return preparingToJump ? 0.0f : InverseLerp(0.5f, 1.0f, m_brakeInput);
}

float SnowboardPawn::GetSpeedInput() const {
    return preparingToJump ? 0.0f : Clamp01(m_speedInput);
}

float SnowboardPawn::GetSteerInput() const {
    // The clamp comes first, so the multiplier sets the strongest steering possible while a jump
    // is prepared.
    return Clamp(m_steeringInput, -1.0f, 1.0f) * (preparingToJump ? m_prepareJumpSteeringMultiplier : 1.0f);
}

bool SnowboardPawn::FlipsUnlocked() const {
    return FlipEnabled && !inAirFromIdle && !inAirFromHopForward;
}

Vector2 SnowboardPawn::GetSpinFlipInput(bool ignoreFlipLocked) const {
    return ignoreFlipLocked || FlipsUnlocked() ? m_spinFlipInput : Vector2{m_spinFlipInput.x, 0.0f};
}

Vector2 SnowboardPawn::GetNormalizedSpinFlipInput(bool ignoreFlipLocked) const {
    // With flips locked, the spin keeps the strength of the push and is not normalized.
    return ignoreFlipLocked || FlipsUnlocked() ? Normalized(m_spinFlipInput) : Vector2{m_spinFlipInput.x, 0.0f};
}

bool SnowboardPawn::CanDoJump() const {
    if (m_pawnMode == Bailed || JumpDisabled || !preparingToJump || IsModeChangePending())
        return false;
    // A rail replaces the ground contact that a jump otherwise needs.
    return m_pawnMode == Grinding || PhysicsComponent().IsWheelGrounded();
}

void SnowboardPawn::ReleaseJump() {
    if (m_pawnMode == Grinding) {
        inAirFromJump = true;
        EjectFromGrind(JumpOffDirection(m_balanceInput));
    } else if (CanDoJump()) {
        // The flag is set before the mode changes, so anything that reacts to the new mode already
        // knows the air came from a jump.
        inAirFromJump = true;
        SetPawnMode(InAir);
    }
    // Both lines run even when no jump was possible, so letting go ends the preparation either
    // way. They come last because CanDoJump requires preparingToJump.
    FlipEnabled = true;
    preparingToJump = false;
}

bool SnowboardPawn::CanDoHop() const {
    return m_hopEnabled && !IsModeChangePending() && !JumpDisabled && (m_pawnMode == OnGround || m_pawnMode == Idle);
}

void SnowboardPawn::HopForward() {
    if (!CanDoHop())
        return;
    // Hops stay off until the timer started by ResetHopTimer runs out, which OnLand sets going.
    m_hopEnabled = false;
    inAirFromHopForward = true;
    inAirFromJump = true;
    SetPawnMode(InAir);
}

void SnowboardPawn::CheckForHop() {
    // Speed and steering count together: 0.4 on both has a length of about 0.57 and is enough,
    // though neither is on its own. While a jump is prepared the speed part is 0.
    const bool pushed = Length(Vector2{GetSpeedInput(), GetSteerInput()}) > kFirmPush;
    if (pushed && GetBrakeInput() == 0.0f && Length(Body().Velocity()) < m_hopForwardMinSpeed)
        HopForward();
}

void SnowboardPawn::ResetHopTimer() {
    m_hopEnabled = false;
    // An older timer left running would allow the next hop too early.
    StopTimer(m_hopTimer);
    m_hopTimer = SetTimer(m_hopDelay, [this] { m_hopEnabled = true; });
}

void SnowboardPawn::UpdateAirAndSpinTimes() {
    if (m_pawnMode == InAir) {
        m_airTime += Time::Delta();
        EvaluateJumpSide();
    }
    // The locked form of the input is used, so pushing purely for a flip counts as a centred stick
    // while flips are locked.
    const bool stickCentred = GetSpinFlipInput(false) == Vector2{};
    m_timeSinceLastSpinInput = stickCentred ? m_timeSinceLastSpinInput + Time::Delta() : 0.0f;
}

void SnowboardPawn::EvaluateJumpSide() {
    // Frontside when both flags agree, that is, clockwise in reversed stance or anticlockwise in
    // normal stance.
    jumpSide = PhysicsComponent().isClockwise() == reversedStance ? eJumpSide::Frontside : eJumpSide::Backside;
}

void SnowboardPawn::UpdateStance() {
    const bool onBoard = m_pawnMode != InAir && m_pawnMode != Bailed;
    // Standing still returns the rider to the natural stance. On the move, going backwards without
    // braking flips it, but not during a turn, which would undo what SwitchStance has just set.
    if (m_pawnMode == Idle)
        reversedStance = m_stance == eStanceType::Goofy;
    else if (onBoard && !reorienting && IsMovingBackwards() && GetBrakeInput() == 0.0f)
        reversedStance = !reversedStance;

    if (IsReorientFinished()) {
        reorienting = false;
        switchingStance = false;
    }
}

void SnowboardPawn::SwitchStance(eReorientDirection direction) {
    if (m_pawnMode != OnGround && m_pawnMode != Grinding)
        return;
    reorienting = true;
    switchingStance = true;
    // The stance flips at once, while the two flags stay up until UpdateStance finds the board
    // close to its target.
    reversedStance = !reversedStance;
    Raise(&SnowboardPawnComponent::OnPawnSwitchStance, direction);
}

bool SnowboardPawn::IsMovingBackwards() const {
    // The threshold is a speed against the leading direction, so slight backward drift changes
    // nothing. Without a body the answer is no.
    return m_body && Dot(m_body->Velocity(), -GetLeadingVector()) > m_backwardsThreshold;
}

bool SnowboardPawn::IsReorientFinished() const {
    return Dot(GetForwardVector(), PhysicsComponent().ReorientTargetVector) > kReorientedCosine;
}

float SnowboardPawn::GetSpeedMultiplier() const {
    const SnowboardPlayerInfo* player = RiderInfo();
    // The stat picks a point between the two multipliers: limits of 0.8 and 1.2 with the middle
    // stat of 0.5 give 1.0. The three methods below work the same way.
    const float stat = player ? player->CurrentSpeedStat() : kMiddleStat;
    return Lerp(StatRanges().SpeedMinMultiplier, StatRanges().SpeedMaxMultiplier, stat);
}

float SnowboardPawn::GetAirMultiplier() const {
    const SnowboardPlayerInfo* player = RiderInfo();
    const float stat = player ? player->CurrentJumpStat() : kMiddleStat;
    return Lerp(StatRanges().AirMinMultiplier, StatRanges().AirMaxMultiplier, stat);
}

float SnowboardPawn::GetSpinMultiplier() const {
    const SnowboardPlayerInfo* player = RiderInfo();
    const float stat = player ? player->CurrentSpinStat() : kMiddleStat;
    return Lerp(StatRanges().SpinMinMultiplier, StatRanges().SpinMaxMultiplier, stat);
}

float SnowboardPawn::GetBalanceMultiplier() const {
    const SnowboardPlayerInfo* player = RiderInfo();
    const float stat = player ? player->CurrentBalanceStat() : kMiddleStat;
    return Lerp(StatRanges().BalanceMinMultiplier, StatRanges().BalanceMaxMultiplier, stat);
}

float SnowboardPawn::GetSpeedDifferenceFromMax() const {
    // A rider at the top multiplier gets 1, and one at 80 percent of it gets 1.2, so slower riders
    // receive the larger factor. A rider without a player gets a neutral 1.
    return RiderInfo() ? 2.0f - GetSpeedMultiplier() / StatRanges().SpeedMaxMultiplier : 1.0f;
}

} // namespace TQ_SnowboardGame
