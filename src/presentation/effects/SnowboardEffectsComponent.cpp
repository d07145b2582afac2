/*
 * Builds the rider's effects when play begins and answers the pawn's events. OnBegin first rules
 * out riders that get none, then clones trails and spawns particles as far as the quality setting
 * permits. After that, contacts and landings switch on bursts and arm timers that end them, while
 * a mode change sets the shadow's target and the grinding spray. What was not created stays null,
 * which the contact handler and the trail and spray updates test for.
 */
#include "presentation/effects/SnowboardEffectsComponent.h"

#include "engine/scene/Scenes.h"
#include "framework/quality/TQQualitySettings.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardLevelInfo.h"
#include "presentation/effects/Contrail.h"
#include "presentation/effects/SnowTrail.h"
#include "presentation/shadows/DirectionalShadow.h"
#include "riding/SurfaceTags.h"

namespace TQ_SnowboardGame {

namespace {

constexpr float kLandingBurstSeconds = 0.5f;
constexpr float kTreeBurstSeconds = 3.0f;
// Tick does not reposition the bailing and grinding effects, so they keep this place relative to
// their parent.
constexpr Vector3 kBodyEmitterPosition{0.0f, 0.5f, 0.0f};

/// Null without a template or a place.
template <class Trail>
Trail* AttachTrail(const Handle<Trail>& prefab, SceneObject* point) {
    if (!prefab || !point)
        return nullptr;
    SceneObject& trail = prefab->GetObject().Clone(point);
    trail.GetTransform().SetLocalPose(kZero, kIdentity);
    return trail.GetComponent<Trail>();
}

// Called only above Low, so Med takes the reduced prefab and higher levels the full one. An unset
// reduced prefab is not replaced by the full one.
const SceneObject* ForQuality(const SceneObject* full, const SceneObject* reduced) {
    return TQQualitySettings::particleQuality == eQualityLevel::Med ? reduced : full;
}

} // namespace

void SnowboardEffectsComponent::Describe(TypeBuilder<SnowboardEffectsComponent>& type) {
    using Self = SnowboardEffectsComponent;
    type.Name("TQ_SnowboardGame.SnowboardEffectsComponent").Base<SnowboardPawnComponent>();
    type.Field("contrailPrefab", &Self::contrailPrefab);
    type.Field("contrailPoints", &Self::contrailPoints);
    type.Field("snowboarTrailRendererPrefab", &Self::snowboarTrailRendererPrefab);
    type.Field("snowboarBailTrailRendererPrefab", &Self::snowboarBailTrailRendererPrefab);
    type.Field("snowboarTrailRendererPoint", &Self::snowboarTrailRendererPoint);
    type.Field("snowTrailParticlePrefab", &Self::snowTrailParticlePrefab);
    type.Field("snowTrailParticlePrefab_MED", &Self::snowTrailParticlePrefab_MED);
    type.Field("snowSkidParticlePrefab", &Self::snowSkidParticlePrefab);
    type.Field("snowSkidParticlePrefab_MED", &Self::snowSkidParticlePrefab_MED);
    type.Field("snowLandParticlePrefab", &Self::snowLandParticlePrefab);
    type.Field("snowLandParticlePrefab_MED", &Self::snowLandParticlePrefab_MED);
    type.Field("hitTreeParticlePrefab", &Self::hitTreeParticlePrefab);
    type.Field("hitTreeParticlePrefab_MED", &Self::hitTreeParticlePrefab_MED);
    type.Field("bailingParticlePrefab", &Self::bailingParticlePrefab);
    type.Field("bailingParticlePrefab_MED", &Self::bailingParticlePrefab_MED);
    type.Field("grindingParticlePrefab", &Self::grindingParticlePrefab);
    type.Field("grindingParticlePrefab_MED", &Self::grindingParticlePrefab_MED);
    type.Field("snowboardFront", &Self::snowboardFront);
    type.Field("snowboardRear", &Self::snowboardRear);
    type.Field("snowboardCenter", &Self::snowboardCenter);
    type.Field("characterShadow", &Self::characterShadow);
    type.Field("contrailMaxOpacityAngularVelocity", &Self::contrailMaxOpacityAngularVelocity);
    type.Field("contrailMaxOpacityLinearVelocity", &Self::contrailMaxOpacityLinearVelocity);
    type.Field("snowTrailOffset", &Self::snowTrailOffset);
    type.Field("boardFrontWidth", &Self::boardFrontWidth);
    type.Field("boardSideWidth", &Self::boardSideWidth);
}

// Restart plays the burst from its beginning even when an earlier landing's burst is still
// emitting.
void SnowboardEffectsComponent::StartEmitLandingParticles() {
    snowLandParticle.SetEmitting(true);
    snowLandParticle.Restart();
}

void SnowboardEffectsComponent::OnBegin() {
    particleTransformParent = &Scenes::Create("Particles", &GetObject());
    // The null test has to come first, because IsRemoteRiderInLiveMatch dereferences the pawn.
    if (!Pawn() || IsRemoteRiderInLiveMatch()) {
        SetEnabled(false);
        return;
    }
    if (TQQualitySettings::particleQuality > eQualityLevel::Min)
        CreateTrails();
    if (TQQualitySettings::particleQuality > eQualityLevel::Low)
        CreateParticles();
}

void SnowboardEffectsComponent::OnContactBegin(const Contact& contact) {
    // The effect has no object when the quality is too low or the level's trees carry no snow, and
    // then contacts are ignored.
    if (!hitTreeParticle.GetObject() || !IsTagged(contact.collider, SurfaceTag::kTree))
        return;
    // One burst serves all trees. Hitting a second tree within the 3 seconds moves it there and
    // starts its time afresh.
    hitTreeParticle.GetObject()->GetTransform().SetPosition(contact.collider->GetTransform().Position());
    StartEmitTreeParticles();
    RestartTimer(stopTreeParticleTimer, kTreeBurstSeconds, [this] { StopEmitTreeParticles(); });
}

void SnowboardEffectsComponent::OnRemoved() {
    // The burst was spawned without a parent, so it does not go when the rider's object does and
    // has to be destroyed here.
    if (SceneObject* burst = hitTreeParticle.GetObject())
        burst->Destroy();
}

void SnowboardEffectsComponent::OnPawnLand() {
    if (!Pawn()->OnSnow())
        return;
    StartEmitLandingParticles();
    RestartTimer(stopLandParticleTimer, kLandingBurstSeconds, [this] { StopEmitLandingParticles(); });
}

void SnowboardEffectsComponent::OnPawnModeChanged(eSnowboardPawnMode, eSnowboardPawnMode current) {
    const bool grinding = current == eSnowboardPawnMode::Grinding;
    // Only the target changes here; UpdateShadowOpacity moves the visible value towards it frame
    // by frame.
    shadowTargetOpacity = grinding ? 0.0f : 1.0f;
    grindingParticle.SetEmitting(grinding);
}

// True only for a simulated proxy in a connected world that is not showing a replay. A connected
// world without an active game counts as live.
bool SnowboardEffectsComponent::IsRemoteRiderInLiveMatch() const {
    const TQWorldInfo* world = Pawn()->IsSimulatedProxy() ? WorldInfo() : nullptr;
    return world && world->HasNetworkConnected() && !(world->ActiveGame() && world->ActiveGame()->IsReplay());
}

void SnowboardEffectsComponent::CreateTrails() {
    for (SceneObject* point : contrailPoints) {
        // Null results are dropped, so UpdateContrails can use each entry unchecked.
        if (Contrail* contrail = AttachTrail(contrailPrefab, point))
            contrails.push_back(contrail);
    }
    snowboardTrailRenderer = AttachTrail(snowboarTrailRendererPrefab, snowboarTrailRendererPoint);
}

void SnowboardEffectsComponent::CreateParticles() {
    // Made here and not in CreateTrails, so it needs the particle level: at Low the board leaves a
    // groove, but a fallen rider leaves none.
    snowboardBailTrailRenderer = AttachTrail(snowboarBailTrailRendererPrefab, snowboarTrailRendererPoint);

    SceneObject* parent = particleTransformParent;
    snowTrailParticle.Spawn(ForQuality(snowTrailParticlePrefab, snowTrailParticlePrefab_MED), parent);
    snowSkidParticle.Spawn(ForQuality(snowSkidParticlePrefab, snowSkidParticlePrefab_MED), parent);
    snowLandParticle.Spawn(ForQuality(snowLandParticlePrefab, snowLandParticlePrefab_MED), parent);
    bailingParticle.Spawn(ForQuality(bailingParticlePrefab, bailingParticlePrefab_MED), parent, kBodyEmitterPosition);
    grindingParticle.Spawn(ForQuality(grindingParticlePrefab, grindingParticlePrefab_MED), parent,
                           kBodyEmitterPosition);

    const SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    if (level && level->treesHaveSnow)
        hitTreeParticle.Spawn(ForQuality(hitTreeParticlePrefab, hitTreeParticlePrefab_MED), nullptr);
}

void SnowboardEffectsComponent::RestartTimer(TimerPtr& timer, float seconds, std::function<void()> action) {
    // An earlier timer left running would cut the new burst short. With landings at 0 and 0.3
    // seconds the burst should last until 0.8, but the first timer would end it at 0.5.
    if (timer)
        timer->Stop();
    timer = SetTimer(seconds, std::move(action));
}

} // namespace TQ_SnowboardGame
