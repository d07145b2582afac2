/*
 * Gives the renderers below each numbered child a distance range on activation and opens the
 * ranges again on deactivation.
 */
#include "engine/render/renderers/LodGroup.h"

#include "engine/render/renderers/Renderer.h"

namespace {

constexpr float kAnyDistance = std::numeric_limits<float>::max();

} // namespace

void LodGroup::Describe(TypeBuilder<LodGroup>& type) {
    type.Name("LodGroup").Base<Component>();
    type.Field("distances", &LodGroup::distances);
}

void LodGroup::OnActivate() {
    // There is one child more than distances: 10 and 30 give LOD0 the range 0 to 10, LOD1 10 to 30
    // and LOD2 everything from 30.
    for (std::size_t level = 0; level <= distances.size(); ++level)
        SetRange(level, level > 0 ? distances[level - 1] : 0.0f,
                 level < distances.size() ? distances[level] : kAnyDistance);
}

void LodGroup::OnDeactivate() {
    for (std::size_t level = 0; level <= distances.size(); ++level)
        SetRange(level, 0.0f, kAnyDistance);
}

void LodGroup::SetRange(std::size_t level, float from, float to) {
    const SceneObject* child = GetObject().Find(fmt::format("LOD{}", level));
    // A gap in the numbering is allowed; the other children keep their ranges.
    if (!child)
        return;
    for (Renderer* renderer : child->GetComponentsInChildren<Renderer>(true)) {
        renderer->minDistance = from;
        renderer->maxDistance = to;
    }
}
