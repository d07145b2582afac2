#pragma once

#include <vector>

#include "engine/render/renderers/DetailLevel.h"
#include "engine/render/renderers/Renderer.h"

/// Draws a rigid mesh at its object's transform.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    std::shared_ptr<Mesh> mesh;
    /// When not empty, drawn in place of `mesh`, by the camera's distance from the bounds of the first.
    std::vector<DetailLevel> levels;

    /// What a camera at that place is shown; null when nothing.
    const Mesh* MeshSeenFrom(Vector3 position) const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    const DetailLevel* LevelSeenFrom(Vector3 position) const;
};
