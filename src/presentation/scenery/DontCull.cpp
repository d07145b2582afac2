/*
 * Marks the object's mesh renderer as always visible on activation; the mark stays after
 * deactivation, and an object without such a renderer is left alone.
 */
#include "presentation/scenery/DontCull.h"

#include "engine/render/renderers/MeshRenderer.h"

namespace TQ_SnowboardGame {

void DontCull::Describe(TypeBuilder<DontCull>& type) {
    type.Name("TQ_SnowboardGame.DontCull").Base<Component>();
}

void DontCull::OnActivate() {
    if (MeshRenderer* renderer = GetComponent<MeshRenderer>())
        renderer->alwaysVisible = true;
}

} // namespace TQ_SnowboardGame
