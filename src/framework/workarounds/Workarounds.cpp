/*
 * Holds what the three workarounds do to the scene once ApplyIfActive finds them Active. With the
 * states their classes return now, none of them acts on construction. Each sweep covers the
 * components found at that moment, so objects made later are not touched.
 */
#include "framework/workarounds/Workarounds.h"

#include "engine/audio/AudioReverbZone.h"
#include "engine/render/renderers/ParticleRenderer.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Scenes.h"

namespace TQ_GameplayFramework {

void TQLightProbeCrashWorkaround::PerformWorkaround() {
    for (SkinnedMeshRenderer* renderer : Scenes::FindComponents<SkinnedMeshRenderer>())
        renderer->useLightProbes = false;
}

void TQNoParticlesErrorWorkaround::PerformWorkaround() {
    for (const ParticleRenderer* renderer : Scenes::FindComponents<ParticleRenderer>())
        renderer->GetObject().GetOrAddComponent<TQNoParticlesErrorWorkaroundComponent>();
}

void TQNoParticlesErrorWorkaroundComponent::Describe(TypeBuilder<TQNoParticlesErrorWorkaroundComponent>& type) {
    type.Name("TQ_GameplayFramework.TQNoParticlesErrorWorkaroundComponent").Base<Component>();
}

void TQNoParticlesErrorWorkaroundComponent::LateTick() {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    // An object without a particle system counts as empty, so its renderer is turned off as well.
    ShowRenderer(system && !system->Particles().empty());
}

void TQNoParticlesErrorWorkaroundComponent::ShowRenderer(bool shown) const {
    if (ParticleRenderer* renderer = GetComponent<ParticleRenderer>())
        renderer->SetEnabled(shown);
}

void TQTVOSReverbZoneWorkaround::PerformWorkaround() {
    // Searched afresh each time, because a zone takes any zones under it along.
    while (const AudioReverbZone* zone = Scenes::FindComponent<AudioReverbZone>()) {
        // The name has to be read before the zone is destroyed.
        Log::Info("Destroying reverb zone:{}", zone->Name());
        // The object must be gone at once: the loop ends only when the search finds no zone, and
        // one still waiting for removal could be found again.
        zone->GetObject().DestroyNow();
    }
}

} // namespace TQ_GameplayFramework
