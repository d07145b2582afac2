/*
 * Drives the effects once a frame from the pawn's mode, ground hits and velocity. Small helpers
 * turn that state into shares from 0 to 1, emission tests and trail placement, and each update
 * applies them to its own effect. The opacities of the bail trail and the shadow build on their
 * values from the frame before; the other strengths are worked out afresh.
 */
#include "presentation/effects/SnowboardEffectsComponent.h"

#include "presentation/effects/Contrail.h"
#include "presentation/effects/SnowTrail.h"
#include "presentation/shadows/DirectionalShadow.h"
#include "riding/physics/SnowboardPhysicsComponent.h"

namespace TQ_SnowboardGame {

namespace {

// Seconds for an opacity to change by 1.
constexpr float snowTrailBailFadeoutRate = 0.5f;
constexpr float shadowFadeInTime = 1.0f;
constexpr float shadowFadeOutTime = 0.2f;

constexpr float kBailTrailWidthShare = 0.7f; ///< of a board sliding sideways
constexpr float kFullSpraySpeed = 5.0f;      ///< m/s
constexpr float kSlowestSkid = 1.0f;         ///< m/s

/// From 0 for a board that runs straight to 1 for one that slides sideways.
float Sidewaysness(Vector3 velocity, Vector3 boardForward, Vector3 groundNormal) {
    const Vector3 heading = Normalized(velocity - velocity * groundNormal);
    const Vector3 nose = Normalized(boardForward - boardForward * groundNormal);
    // The absolute value makes riding tail first count as straight. A dot product of 1 gives 0,
    // one of 0 gives 1, and 0.5 gives the sine of 45 degrees, about 0.71.
    return std::sin((1.0f - std::abs(Dot(heading, nose))) * 0.5f * kPi);
}

bool IsOnGround(const SnowboardPawn& pawn) {
    return pawn.PawnMode() == eSnowboardPawnMode::OnGround;
}

bool IsSlidingInBail(const SnowboardPawn& pawn) {
    return pawn.PawnMode() == eSnowboardPawnMode::Bailed && pawn.PhysicsComponent().IsWheelGrounded();
}

// Places and shapes the trail only. Whether it draws is up to the caller, through emit.
void LayTrail(SnowTrail& trail, Vector3 position, Vector3 groundNormal, float width) {
    trail.GetTransform().SetPosition(position);
    trail.settings.forwardOverride = -groundNormal;
    trail.UpdateWidth(width);
}

} // namespace

void SnowboardEffectsComponent::Tick() {
    SnowboardPawnComponent::Tick();
    // Relies on OnBegin having disabled the component when there is no pawn.
    const SnowboardPawn& pawn = *Pawn();
    UpdateSnowTrail(pawn);
    UpdateSnowBailTrail(pawn);
    UpdateContrails(pawn);
    UpdateSnowTrailParticle(pawn);
    UpdateSnowSkidParticle(pawn);
    UpdateBailingParticles(pawn);
    UpdateShadowOpacity();
}

void SnowboardEffectsComponent::UpdateSnowTrail(const SnowboardPawn& pawn) {
    if (!snowboardTrailRenderer)
        return;
    const RayHit& ground = pawn.GroundHit;
    // Without ground the trail must end too, or it would follow the rider into the air.
    snowboardTrailRenderer->emit = ground.normal != kZero && IsOnGround(pawn) && pawn.OnSnow();
    // Has to follow the line that sets emit, so that losing the ground stops the trail before this
    // returns.
    if (ground.normal == kZero)
        return;

    const Transform& board = snowboardCenter->GetTransform();
    const float sideways = Sidewaysness(pawn.Body().Velocity(), board.Forward(), ground.normal);
    // Across the slope the trail follows the board, but its height comes from the ground hit, so a
    // small hop does not lift it. On flat ground at height 10 it lies at 10.02.
    const float height = ground.point.y + ground.normal.y * snowTrailOffset;
    LayTrail(*snowboardTrailRenderer, {board.Position().x, height, board.Position().z}, ground.normal,
             Lerp(boardFrontWidth, boardSideWidth, sideways));
}

void SnowboardEffectsComponent::UpdateSnowBailTrail(const SnowboardPawn& pawn) {
    const RayHit& ground = pawn.WorldGroundHit;
    if (!snowboardBailTrailRenderer || ground.normal == kZero)
        return;
    SnowTrail& trail = *snowboardBailTrailRenderer;
    // Here emit still holds the previous frame's answer, so each new slide starts at full opacity.
    // During recovery a frame of 0.02 seconds takes off 0.04, which empties the trail in half a
    // second.
    if (!trail.emit)
        snowtrailBailCurrentOpacity = 1.0f;
    else if (pawn.recoveringFromBail)
        snowtrailBailCurrentOpacity -= Time::Delta() / snowTrailBailFadeoutRate;
    trail.settings.opacity = snowtrailBailCurrentOpacity;
    trail.emit = IsSlidingInBail(pawn) && pawn.OnSnow();
    LayTrail(trail, ground.point + ground.normal * snowTrailOffset, ground.normal,
             boardSideWidth * kBailTrailWidthShare);
}

void SnowboardEffectsComponent::UpdateContrails(const SnowboardPawn& pawn) {
    float opacity = 0.0f;
    if (pawn.PawnMode() == eSnowboardPawnMode::InAir) {
        const float spin = Length(pawn.Body().AngularVelocity()) / contrailMaxOpacityAngularVelocity;
        const float speed = Length(pawn.Body().Velocity()) / contrailMaxOpacityLinearVelocity;
        // The product is clamped, not its factors, so speed can make up for slow spin: 1.5 radians
        // a second at a speed of 30 gives 0.5 * 2, full opacity. The air time factor eases it in,
        // reaching 1 when AirTime does.
        opacity = Clamp01(spin * speed) * Clamp01(pawn.AirTime());
    }
    for (const Handle<Contrail>& contrail : contrails) {
        contrail->SetOpacity(opacity);
        contrail->emit = opacity > 0.0f;
    }
}

void SnowboardEffectsComponent::UpdateSnowTrailParticle(const SnowboardPawn& pawn) {
    if (!snowTrailParticle.GetObject())
        return;
    const Vector3 velocity = pawn.Body().Velocity();
    // At 2.5 m/s both opacity and rate are halved; from 5 m/s on they are full.
    const float strength = Clamp01(Length(velocity) / kFullSpraySpeed);
    snowTrailParticle.SetEmitting(IsOnGround(pawn));
    snowTrailParticle.ScaleOpacity(strength);
    snowTrailParticle.ScaleRate(strength);

    Transform& wake = snowTrailParticle.GetObject()->GetTransform();
    const bool noseLeads = Dot(pawn.GetTransform().Forward(), velocity) > 0.0f;
    // The spray leaves from the end that trails, which is the front when the rider moves
    // backwards.
    wake.SetPosition((noseLeads ? snowboardRear : snowboardFront)->GetTransform().Position());
    // Without movement along the slope there is no direction to face, so the last rotation stays.
    if (const Vector3 heading = pawn.GetAlongSlope(velocity); heading != kZero)
        wake.SetRotation(LookRotation(-heading));
}

void SnowboardEffectsComponent::UpdateSnowSkidParticle(const SnowboardPawn& pawn) {
    if (!snowSkidParticle.GetObject())
        return;
    const Vector3 velocity = pawn.Body().Velocity();
    // Positive when sliding to the rider's right, negative to the left. The size sets the rate
    // below, the sign which way the fan faces.
    const float slide =
        Dot(Normalized(pawn.GetAlongSlope(velocity)), Normalized(pawn.GetAlongSlope(pawn.GetTransform().Right())));
    snowSkidParticle.SetEmitting(IsOnGround(pawn) && Length(velocity) > kSlowestSkid);
    snowSkidParticle.ScaleRate(Clamp01(std::abs(slide) * Clamp01(Length(velocity) / kFullSpraySpeed)));

    Transform& fan = snowSkidParticle.GetObject()->GetTransform();
    // Setting the whole pose each frame keeps the half turn below from adding up.
    fan.SetPose(snowboardCenter->GetTransform().Position(), snowboardCenter->GetTransform().Rotation());
    if (slide < 0.0f)
        fan.RotateLocal({0.0f, 180.0f, 0.0f});
}

void SnowboardEffectsComponent::UpdateBailingParticles(const SnowboardPawn& pawn) {
    bailingParticle.SetEmitting(IsSlidingInBail(pawn));
}

void SnowboardEffectsComponent::UpdateShadowOpacity() {
    // The shadow goes five times faster than it returns: in frames of 0.02 seconds it fades out in
    // 10 and back in over 50.
    const float seconds = shadowTargetOpacity < currentShadowOpacity ? shadowFadeOutTime : shadowFadeInTime;
    currentShadowOpacity = MoveTowards(currentShadowOpacity, shadowTargetOpacity, Time::Delta() / seconds);
    if (characterShadow)
        characterShadow->SetOpacity(currentShadowOpacity);
}

} // namespace TQ_SnowboardGame
