/*
 * Keeps RenderSystem::probes in the order of enabling, with the newest last.
 */
#include "engine/render/LightProbes.h"

#include "engine/render/RenderSystem.h"

void LightProbes::OnActivate() {
    RenderSystem::Get().probes.push_back(this);
}

void LightProbes::OnDeactivate() {
    std::erase(RenderSystem::Get().probes, this);
}
