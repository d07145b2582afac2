#include "builders/course/CastShadows.h"

#include <atomic>

#include "engine/render/assets/Mesh.h"

namespace {

/// Draws at twice the size each way, so that poles and rails leave an unbroken line.
class ShadowMask {
public:
    ShadowMask(const Terrain& terrain, const Relief& relief, GroundArea area, Vector3 toSun)
        : m_terrain(terrain), m_relief(relief), m_area(area), m_slant(-Vector2(toSun.x, toSun.z) / toSun.y) {
        m_area.texel /= 2.0f;
        m_shaded = Grid<std::uint8_t>(m_area.Columns(), m_area.Rows());
    }

    void Add(const Mesh& mesh) {
        Fill(mesh.Data(), [this](Vector3 point) { return Fall(point, m_terrain.Locate(point)); });
    }

    /// Follows only the top to the ground and takes the ground under the rest for a plane.
    void Add(const ShadowCasters::Tree& tree) {
        const Vector3 foot = tree.toWorld[3];
        const Vector3 top = tree.toWorld * Vector4(kUp * tree.mesh->GetBounds().max.y, 1.0f);
        const Vector2 origin = m_area.ToTexels(tree.spot);
        const Vector2 perHeight = (Fall(top, tree.spot) - origin) / (top.y - foot.y);
        const glm::mat2 toTexels = WorldToMetres(tree.spot) / m_area.texel;
        Fill(tree.mesh->Data(), [&](Vector3 local) {
            const Vector3 offset = tree.toWorld * Vector4(local, 0.0f);
            return origin + toTexels * Vector2(offset.x, offset.z) + perHeight * std::max(offset.y, 0.0f);
        });
    }

    float Coverage(int column, int row) const {
        constexpr int kWeights[] = {1, 7, 7, 1};
        int sum = 0;
        for (int down = 0; down < 4; ++down) {
            for (int right = 0; right < 4; ++right)
                sum += kWeights[down] * kWeights[right] * m_shaded.Get(2 * column + right - 1, 2 * row + down - 1);
        }
        return static_cast<float>(sum) / 256.0f;
    }

private:
    glm::mat2 WorldToMetres(Spot spot) const {
        const glm::ivec2 cell = m_relief.Area().ToTexels(spot);
        return m_relief.WorldToCells(cell.x, cell.y) * m_relief.Area().texel;
    }

    /// The texel on which the shadow of a point above `below` lands.
    Vector2 Fall(Vector3 point, Spot below) const {
        const Vector2 perMetreOfDrop = WorldToMetres(below) * m_slant;
        const auto landing = [&](float drop) {
            return Spot{below.along + perMetreOfDrop.y * drop, below.across + perMetreOfDrop.x * drop};
        };
        float drop = 0.0f;
        // Whole steps would swing to and fro where a low sun meets a bank.
        for (const float step : {1.0f, 0.7f, 0.7f, 0.6f})
            drop = std::max(drop + step * (point.y - drop - m_relief.Height(landing(drop))), 0.0f);
        return m_area.ToTexels(landing(drop));
    }

    template <class Project>
    void Fill(const MeshData& mesh, const Project& project) {
        std::vector<Vector2> texels(mesh.positions.size());
        std::ranges::transform(mesh.positions, texels.begin(), project);
        const auto shade = [this](int column, int row, Vector3) {
            std::atomic_ref(m_shaded.At(column, row)).store(1, std::memory_order_relaxed);
        };
        for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
            const std::uint32_t* corners = &mesh.indices[first];
            FillTriangle(m_shaded.Columns(), m_shaded.Rows(), texels[corners[0]], texels[corners[1]],
                         texels[corners[2]], shade);
        }
    }

    const Terrain& m_terrain;
    const Relief& m_relief;
    GroundArea m_area;
    Vector2 m_slant; ///< how far a ray of the sun travels in x and z for each metre that it drops
    Grid<std::uint8_t> m_shaded;
};

} // namespace

Grid<float> CastShadows(const Terrain& terrain, const Relief& relief, const GroundArea& area, Vector3 toSun,
                        const ShadowCasters& casters) {
    ShadowMask mask(terrain, relief, area, toSun);
    ParallelFor(static_cast<int>(casters.meshes.size()), [&](int index) { mask.Add(*casters.meshes[index]); });
    ParallelFor(static_cast<int>(casters.trees.size()), [&](int index) { mask.Add(casters.trees[index]); });
    return Grid<float>::Compute(area.Columns(), area.Rows(),
                                [&](int column, int row) { return mask.Coverage(column, row); });
}
