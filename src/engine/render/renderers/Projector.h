#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Layers.h"

class Mesh;

/// Casts its material along its object's forward axis, in parallel, onto the mesh renderers inside its box.
///
/// Only the triangles in the box are drawn again, cut to it. Their uv runs across the box as a camera in the same
/// place would see it, and their red runs from 0 at the near end to 1 at the far end.
class Projector : public Renderer {
public:
    static void Describe(TypeBuilder<Projector>& type);

    float orthographicSize = 1.0f; ///< half the height of the box
    float aspectRatio = 1.0f;
    float nearClip = 0.1f;
    float farClip = 10.0f;
    LayerMask receivingLayers = LayerMask::All();

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    /// From the cube that runs from 0 to 1.
    Matrix4 BoxToWorld() const;
    void CutTriangles(const Mesh& mesh, const Matrix4& meshToBox);

    std::vector<Vector3> m_boxPositions;
    std::vector<std::uint8_t> m_outside;
    std::vector<Vector3> m_vertices;
    std::vector<std::uint16_t> m_indices;
};
