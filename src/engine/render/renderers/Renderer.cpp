/*
 * Holds what the kinds of renderer share: registration with RenderSystem while active, and the
 * common part of each draw. Subclasses begin their Submit with StartMeshDraw or StartDynamicDraw
 * and add the geometry themselves.
 */
#include "engine/render/renderers/Renderer.h"

#include "engine/render/LightProbes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/assets/Material.h"

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Name("Renderer").Base<Component>();
    type.Field("material", &Renderer::material);
    type.Field("sortingOrder", &Renderer::sortingOrder);
    type.Field("alwaysVisible", &Renderer::alwaysVisible);
    type.Field("useLightProbes", &Renderer::useLightProbes);
    type.Field("probeAnchor", &Renderer::probeAnchor);
    type.Field("minDistance", &Renderer::minDistance);
    type.Field("maxDistance", &Renderer::maxDistance);
}

Material* Renderer::OwnMaterial() {
    // An empty pointer has a use count of 0, so it is returned as null without cloning. Once the
    // copy is held here alone, further calls return the same one.
    if (material.use_count() > 1)
        material = material->Clone();
    return material.get();
}

void Renderer::OnActivate() {
    RenderSystem::Get().Add(*this);
}

void Renderer::OnDeactivate() {
    RenderSystem::Get().Remove(*this);
}

MeshDraw Renderer::StartMeshDraw() const {
    return {.material = material.get(), .order = sortingOrder, .sunVisibility = SunVisibility()};
}

DynamicDraw Renderer::StartDynamicDraw(Vector3 sortPosition) const {
    return {.material = material.get(),
            .sortPosition = sortPosition,
            .order = sortingOrder,
            .sunVisibility = SunVisibility()};
}

float Renderer::SunVisibility() const {
    // Without probes the sun counts as fully visible. This check also guards back(), which needs a
    // non-empty list.
    if (!useLightProbes || RenderSystem::Get().probes.empty())
        return 1.0f;
    const Transform& anchor = probeAnchor ? probeAnchor->GetTransform() : GetTransform();
    // Where there are several sets of probes, the last in the list decides.
    return RenderSystem::Get().probes.back()->SunVisibility(anchor.Position());
}
