/*
 * Checks a triangle mesh, measures it and has Bullet build a search tree over it, all in the
 * constructor. Bullet reads the vertices and indices in place, so those vectors must neither
 * change nor move while m_shape lives. SmoothNormal later blends the vertex normals for a point on
 * a triangle.
 */
#include "engine/physics/CollisionMesh.h"

#include "engine/physics/world/Bullet.h"

namespace {

/// The compact form of the search tree has this many bits for a triangle's number.
constexpr std::size_t kMaxTriangles = std::size_t{1} << (31 - MAX_NUM_PARTS_IN_BITS);

} // namespace

CollisionMesh::CollisionMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices,
                             std::vector<Vector3> normals)
    : m_vertices(std::move(vertices)), m_indices(std::move(indices)), m_normals(std::move(normals)) {
    // Has to come first: everything after it uses the indices without checking them.
    Validate();
    // An empty mesh has a bound at the origin and leaves m_shape null.
    if (m_indices.empty()) {
        m_bounds.Include(kZero);
        return;
    }
    // Goes by the indices, so a vertex that no triangle uses does not widen the bounds.
    for (const std::uint32_t index : m_indices)
        m_bounds.Include(m_vertices[index]);

    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(m_indices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m_indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    mesh.m_numVertices = static_cast<int>(m_vertices.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(m_vertices.data());
    mesh.m_vertexStride = sizeof(Vector3);

    m_triangles = std::make_unique<btTriangleIndexVertexArray>();
    m_triangles->addIndexedMesh(mesh);
    // Set before the shape is made, whose constructor takes these bounds instead of scanning the
    // mesh for them.
    m_triangles->setPremadeAabb(ToBullet(m_bounds.min), ToBullet(m_bounds.max));
    m_shape = std::make_unique<btBvhTriangleMeshShape>(m_triangles.get(), /*useQuantizedAabbCompression=*/true);
}

// Defined here, where the Bullet types that the header only declares are complete.
CollisionMesh::~CollisionMesh() = default;

void CollisionMesh::Validate() const {
    if (m_indices.size() % 3 != 0 || m_indices.size() / 3 > kMaxTriangles)
        throw ContentError("a collision mesh needs three indices for each triangle, and not too many of them");
    if (std::ranges::any_of(m_indices, [this](std::uint32_t index) { return index >= m_vertices.size(); }))
        throw ContentError("a collision mesh refers to a vertex that it does not have");
    if (!std::ranges::all_of(m_vertices, IsFinite))
        throw ContentError("a collision mesh has a vertex that is not a number");
    if (!m_normals.empty() && m_normals.size() != m_vertices.size())
        throw ContentError("a collision mesh needs a normal for each vertex, or none");
}

Vector3 CollisionMesh::SmoothNormal(int triangle, Vector3 point) const {
    if (m_normals.empty())
        return kZero;
    // Each triangle owns three indices in a row: triangle 2 starts at index 6.
    const std::uint32_t* corners = &m_indices[3 * static_cast<std::size_t>(triangle)];
    Vector3 blend;
    for (int corner = 0; corner < 3; ++corner) {
        // A corner counts by the area of the part of the triangle that lies opposite it.
        const Vector3 next = m_vertices[corners[(corner + 1) % 3]] - point;
        // At a corner itself, the other two weights are zero and its own normal remains; halfway
        // along an edge, that edge's two corners count equally.
        const Vector3 last = m_vertices[corners[(corner + 2) % 3]] - point;
        blend += m_normals[corners[corner]] * Length(Cross(next, last));
    }
    // The cross products give twice the areas, but normalizing removes any common factor.
    return Normalized(blend);
}
