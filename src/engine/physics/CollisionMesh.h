#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Shapes.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

/// Triangles with the search tree over them. The constructor does all the work, on whichever thread calls it.
class CollisionMesh : public Asset {
public:
    /// Three indices make a triangle, wound either way. With a normal for each vertex, rays report the blend of those
    /// instead of the face's, so that what rolls over the mesh does not feel its facets. Throws ContentError.
    CollisionMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices, std::vector<Vector3> normals = {});
    ~CollisionMesh() override;

    const Bounds& GetBounds() const { return m_bounds; }

private:
    friend class MeshCollider;

    void Validate() const;
    /// Zero when the mesh has no normals.
    Vector3 SmoothNormal(int triangle, Vector3 point) const;

    std::vector<Vector3> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Vector3> m_normals;
    Bounds m_bounds;
    std::unique_ptr<btTriangleIndexVertexArray> m_triangles;
    std::unique_ptr<btBvhTriangleMeshShape> m_shape;
};
