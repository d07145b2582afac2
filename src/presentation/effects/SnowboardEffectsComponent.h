/*
 * Holds what a rider's snow effects need: prefabs and limits registered as fields, the live
 * objects made from them at the start, and the values that carry over between frames. Pawn events
 * start bursts and choose the shadow's target, while Tick keeps trails, contrails, spray and
 * opacities in step with the pawn.
 */
#pragma once

#include "presentation/effects/ParticleEffect.h"
#include "riding/SnowboardPawnComponent.h"

namespace TQ_SnowboardGame {

class Contrail;
class DirectionalShadow;
class SnowTrail;

/// The trails, spray and bursts of snow around a rider, and the fading of its shadow on rails. Which of them exist is
/// settled once, by the particle quality at the start: trails above Min, particles above Low.
class SnowboardEffectsComponent : public SnowboardPawnComponent {
public:
    static void Describe(TypeBuilder<SnowboardEffectsComponent>& type);

    void StartEmitLandingParticles();
    void StopEmitLandingParticles() { snowLandParticle.SetEmitting(false); }
    void StartEmitTreeParticles() { hitTreeParticle.SetEmitting(true); }
    void StopEmitTreeParticles() { hitTreeParticle.SetEmitting(false); }

    void OnBegin() override;
    void Tick() override;
    void OnContactBegin(const Contact& contact) override;
    void OnRemoved() override;
    void OnPawnLand() override;
    void OnPawnModeChanged(eSnowboardPawnMode previous, eSnowboardPawnMode current) override;

private:
    bool IsRemoteRiderInLiveMatch() const;
    void CreateTrails();
    void CreateParticles();
    // Replaces a pending timer, so that the action runs once, the given seconds after the latest
    // call.
    void RestartTimer(TimerPtr& timer, float seconds, std::function<void()> action);

    void UpdateSnowTrail(const SnowboardPawn& pawn);
    void UpdateSnowBailTrail(const SnowboardPawn& pawn);
    void UpdateContrails(const SnowboardPawn& pawn);
    void UpdateSnowTrailParticle(const SnowboardPawn& pawn);
    void UpdateSnowSkidParticle(const SnowboardPawn& pawn);
    void UpdateBailingParticles(const SnowboardPawn& pawn);
    void UpdateShadowOpacity();

    Handle<Contrail> contrailPrefab;
    std::vector<Handle<SceneObject>> contrailPoints;
    Handle<SnowTrail> snowboarTrailRendererPrefab;
    Handle<SnowTrail> snowboarBailTrailRendererPrefab;
    // Both the riding trail and the bail trail are attached here.
    Handle<SceneObject> snowboarTrailRendererPoint;
    // In each of these pairs the _MED prefab is the one used at Med particle quality.
    Handle<SceneObject> snowTrailParticlePrefab, snowTrailParticlePrefab_MED;
    Handle<SceneObject> snowSkidParticlePrefab, snowSkidParticlePrefab_MED;
    Handle<SceneObject> snowLandParticlePrefab, snowLandParticlePrefab_MED;
    Handle<SceneObject> hitTreeParticlePrefab, hitTreeParticlePrefab_MED;
    Handle<SceneObject> bailingParticlePrefab, bailingParticlePrefab_MED;
    Handle<SceneObject> grindingParticlePrefab, grindingParticlePrefab_MED;
    // The spray comes from whichever end of the board trails behind, front or rear. The centre
    // places the riding trail and the skid spray, and is used without a null check, so it must be
    // set wherever either of them exists.
    Handle<SceneObject> snowboardFront;
    Handle<SceneObject> snowboardRear;
    Handle<SceneObject> snowboardCenter;
    Handle<DirectionalShadow> characterShadow;

    float contrailMaxOpacityAngularVelocity = 3.0f; ///< radians a second
    float contrailMaxOpacityLinearVelocity = 15.0f;
    float snowTrailOffset = 0.02f; ///< above the snow
    float boardFrontWidth = 1.0f;  ///< of the trail, while the board runs straight
    float boardSideWidth = 0.2f;   ///< and while it slides sideways

    Handle<SnowTrail> snowboardTrailRenderer;
    Handle<SnowTrail> snowboardBailTrailRenderer;
    // Holds no null entries.
    std::vector<Handle<Contrail>> contrails;
    Handle<SceneObject> particleTransformParent;
    ParticleEffect snowTrailParticle;
    ParticleEffect snowSkidParticle;
    ParticleEffect snowLandParticle;
    // Unlike the other effects it has no parent, so OnRemoved destroys it.
    ParticleEffect hitTreeParticle;
    ParticleEffect bailingParticle;
    ParticleEffect grindingParticle;
    // Falls while the rider recovers from a bail, and returns to 1 once the trail has stopped
    // emitting.
    float snowtrailBailCurrentOpacity = 1.0f;
    float shadowTargetOpacity = 1.0f;
    // Follows shadowTargetOpacity at a limited speed.
    float currentShadowOpacity = 1.0f;
    // Kept so that a repeated hit or landing can stop the timer still pending.
    TimerPtr stopTreeParticleTimer;
    TimerPtr stopLandParticleTimer;
};

} // namespace TQ_SnowboardGame
