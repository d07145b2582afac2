/*
 * Checks, combines and changes triangle geometry held as parallel per-vertex lists. Validate
 * guards the way into a Mesh, so that code reading one can follow its indices and joints without
 * checking them again. MeshData itself is unchecked while it is being built by hand or with
 * Append. Deform keeps the vertex count, so the checks made at construction still hold afterwards.
 */
#include "engine/render/assets/Mesh.h"

#include "engine/core/Reflection.h"

namespace {

/// Keeps a per-vertex list as long as the positions, if either mesh has it.
template <class T>
void AppendList(std::vector<T>& list, std::size_t ownCount, const std::vector<T>& other, std::size_t otherCount,
                const T& fallback = {}) {
    if (list.empty() && other.empty())
        return;
    // The first resize fills the gap if this mesh lacked the list, the second if the other did.
    // With 4 vertices without uvs and 3 with them, the list gets 4 defaults, then the 3 values.
    list.resize(ownCount, fallback);
    list.insert(list.end(), other.begin(), other.end());
    list.resize(ownCount + otherCount, fallback);
}

void Validate(const MeshData& data) {
    const std::size_t count = data.positions.size();
    for (const std::size_t size :
         {data.normals.size(), data.uvs.size(), data.uv2s.size(), data.colors.size(), data.skin.size()}) {
        if (size != 0 && size != count)
            throw ContentError(fmt::format("a mesh of {} positions has a list of {} values", count, size));
    }
    if (data.indices.size() % 3 != 0)
        throw ContentError("a mesh's indices do not make whole triangles");
    // Taking the maximum of an empty list is undefined, hence the first test. An index equal to
    // the count is already one too far.
    if (!data.indices.empty() && std::ranges::max(data.indices) >= count)
        throw ContentError("a mesh has an index beyond its last vertex");
    for (const SkinWeights& weights : data.skin) {
        // All four joints are checked, even those of weight 0, so unused places must name a joint
        // that exists, such as 0.
        if (std::ranges::max(weights.joints) >= data.joints.size())
            throw ContentError("a mesh has a vertex that follows a joint which it lacks");
    }
}

Bounds BoundsOf(std::span<const Vector3> positions) {
    Bounds bounds;
    for (const Vector3& position : positions)
        bounds.Include(position);
    return bounds;
}

} // namespace

// Indices must already be in range. Vertices that no triangle uses, or only triangles without
// area, get kUp.
void MeshData::ComputeNormals() {
    normals.assign(positions.size(), kZero);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 corner = positions[indices[i]];
        // Left at its full length, which is twice the triangle's area, so bigger triangles count
        // for more in the sum: legs of 2 and 2 at a right angle add a vector of length 4.
        const Vector3 normal = Cross(positions[indices[i + 1]] - corner, positions[indices[i + 2]] - corner);
        for (std::size_t k = 0; k < 3; ++k)
            normals[indices[i + k]] += normal;
    }
    // Not Normalized: the sums around millimetre triangles are tiny, yet exact enough.
    for (Vector3& normal : normals)
        normal = LengthSquared(normal) > 0.0f ? glm::normalize(normal) : kUp;
}

void MeshData::Append(const MeshData& other, const Matrix4& transform) {
    // Both counts are taken before the lists grow; the padding and the shifted indices below
    // depend on the old size.
    const std::size_t ownCount = positions.size();
    const std::size_t otherCount = other.positions.size();
    for (const Vector3& position : other.positions)
        positions.emplace_back(transform * Vector4(position, 1.0f));
    AppendList(normals, ownCount, other.normals, otherCount, kUp);
    AppendList(uvs, ownCount, other.uvs, otherCount);
    AppendList(uv2s, ownCount, other.uv2s, otherCount);
    AppendList(colors, ownCount, other.colors, otherCount);
    AppendList(skin, ownCount, other.skin, otherCount);

    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly.
    // Stretching x by 2 turns the slope (1, -1, 0) into (2, -1, 0), and its normal (1, 1, 0) into
    // (0.5, 1, 0), which still fits; the plain matrix would give (2, 1, 0).
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(transform)));
    // Starts after this mesh's own normals, which must not be turned.
    for (std::size_t i = ownCount; i < normals.size(); ++i)
        normals[i] = Normalized(turn * normals[i]);

    // Mirroring, such as a scale of -1 in x, would make clockwise triangles run the other way.
    // Swapping the last two corners, 0 1 2 to 0 2 1, keeps their fronts outside.
    const bool mirrored = glm::determinant(turn) < 0.0f;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        for (const std::size_t corner : {i, mirrored ? i + 2 : i + 1, mirrored ? i + 1 : i + 2})
            indices.push_back(static_cast<std::uint32_t>(ownCount) + other.indices[corner]);
    }
}

// The bounds are taken from m_data, since `data` has been moved from by then; this relies on
// m_data being declared first.
Mesh::Mesh(MeshData data) : m_data(std::move(data)), m_bounds(BoundsOf(m_data.positions)) {
    Validate(m_data);
}

std::shared_ptr<Mesh> Mesh::FromJson(const Json& json) {
    MeshData data;
    for (const auto& [name, list] : json.Entries()) {
        for (const Json& item : list.Items()) {
            if (name == "positions")
                data.positions.push_back(item.AsVector3());
            else if (name == "normals")
                data.normals.push_back(item.AsVector3());
            else if (name == "uvs")
                data.uvs.push_back(item.AsVector2());
            else if (name == "colors")
                data.colors.push_back(Pixel::From(item.AsColor()));
            else if (name == "indices")
                data.indices.push_back(static_cast<std::uint32_t>(item.AsInt()));
            else
                throw ContentError(fmt::format("a mesh has no list \"{}\"", name));
        }
    }
    // Has to come before ComputeNormals, which follows the indices unchecked. A negative index has
    // become a huge unsigned one by now and is refused as well.
    Validate(data);
    if (data.normals.empty())
        data.ComputeNormals();
    return std::make_shared<Mesh>(std::move(data));
}

// Both spans must match the present lists, so a mesh without normals takes an empty span for them.
void Mesh::Deform(std::span<const Vector3> positions, std::span<const Vector3> normals) {
    if (positions.size() != m_data.positions.size() || normals.size() != m_data.normals.size())
        throw std::invalid_argument("deforming a mesh cannot change the number of its vertices");
    std::ranges::copy(positions, m_data.positions.begin());
    std::ranges::copy(normals, m_data.normals.begin());
    m_bounds = BoundsOf(positions);
    // Marks the GPU's copy as out of date.
    m_gpu.stale = true;
}
