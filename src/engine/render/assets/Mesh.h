#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Shapes.h"
#include "engine/render/assets/GpuCopy.h"
#include "engine/render/assets/Image.h"

/// The joints that move one vertex, the weightiest first. The weights add up to 1.
struct SkinWeights {
    std::array<std::uint8_t, 4> joints{};
    std::array<float, 4> weights{1.0f, 0.0f, 0.0f, 0.0f};
};

struct MeshJoint {
    std::string name;          ///< of the scene object that moves it
    Matrix4 meshToJoint{1.0f}; ///< the inverse of its transform in the pose that the mesh was modelled in
};

/// Triangles are clockwise seen from the front, so cross(b - a, c - a) points outwards.
/// Every per-vertex list is either empty or as long as `positions`.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Vector2> uv2s;
    std::vector<Pixel> colors; ///< white when empty
    std::vector<SkinWeights> skin;
    std::vector<std::uint32_t> indices;
    std::vector<MeshJoint> joints;

    /// Smooth across shared vertices, weighted by area.
    void ComputeNormals();
    /// Adds a transformed copy. Where only one of the two has a list, the other's vertices get its default.
    void Append(const MeshData& other, const Matrix4& transform = Matrix4(1.0f));
};

/// Geometry. Make it on any thread: it is uploaded when first drawn.
class Mesh : public Asset {
public:
    /// Throws ContentError when the lists do not fit together.
    explicit Mesh(MeshData data);

    /// From the lists "positions", "indices" and, if wanted, "normals", "uvs" and "colors". The resource "Meshes/Quad"
    /// is a unit square in the xy plane that faces a camera looking along z.
    static std::shared_ptr<Mesh> FromJson(const Json& json);

    const MeshData& Data() const { return m_data; }
    const Bounds& GetBounds() const { return m_bounds; }
    int TriangleCount() const { return static_cast<int>(m_data.indices.size() / 3); }

    /// Moves the vertices, whose number stays. Bounds follow.
    void Deform(std::span<const Vector3> positions, std::span<const Vector3> normals);

private:
    friend class Device;

    MeshData m_data;
    Bounds m_bounds;
    mutable GpuCopy m_gpu;
};
