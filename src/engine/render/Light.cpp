/*
 * Keeps RenderSystem::lights in the order of enabling. SetShaderValues reads the last entry, so
 * when that light goes, the one enabled before it takes over.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

void Light::Describe(TypeBuilder<Light>& type) {
    type.Name("Light").Base<Component>();
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
}

void Light::OnActivate() {
    RenderSystem::Get().lights.push_back(this);
}

void Light::OnDeactivate() {
    std::erase(RenderSystem::Get().lights, this);
}
