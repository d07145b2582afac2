#pragma once

#include "engine/render/renderers/Renderer.h"
#include "presentation/flares/FlareAtlas.h"
#include "presentation/flares/LensFlare.h"

namespace TQ_SnowboardGame {

/// Draws every lens flare in one go, over the whole view of an orthographic camera of its own.
class FlareBatch : public Renderer {
public:
    static void Describe(TypeBuilder<FlareBatch>& type);

    Handle<Camera> flareCamera; ///< the only camera that shows the batch
    Handle<Camera> gameCamera;  ///< whose view of the lights counts

    /// Also makes the material.
    void SetAtlas(FlareAtlas& atlas);
    /// Follows the lights for one frame.
    void Refresh();

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    void SubmitElement(DrawList& list, const LensFlare& flare, const LensFlare::Element& element) const;

    Handle<FlareAtlas> m_atlas;
};

} // namespace TQ_SnowboardGame
