#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/renderers/DetailLevel.h"
#include "engine/render/renderers/Renderer.h"

struct MeshInstance {
    static void Describe(TypeBuilder<MeshInstance>& type);

    Vector3 position; ///< world space: the renderer's own transform plays no part
    Quaternion rotation = kIdentity;
    Vector3 scale{1.0f};
    Color tint = kWhite; ///< multiplies the vertex colours
};

/// Draws many standing copies of one thing, such as a forest, with one draw call for each level of detail.
/// Copies are culled by grid cell, then one by one; each picks its own level. Shaders see the keyword INSTANCED.
class InstancedRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<InstancedRenderer>& type);

    /// `levels` must not be empty for anything to show.
    void Set(std::vector<DetailLevel> levels, std::vector<MeshInstance> instances);
    std::span<const DetailLevel> Levels() const { return m_levels; }
    std::span<const MeshInstance> Instances() const { return m_instances; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    void OnActivate() override;

private:
    struct Placed {
        InstanceData data;
        Vector3 center;
        float radius;
    };
    struct Cell {
        Bounds bounds;
        std::size_t first;
        std::size_t count;
    };

    void BuildCells();
    void Gather(const Cell& cell, const View& view, float reach);

    std::vector<DetailLevel> m_levels;
    std::vector<MeshInstance> m_instances;
    std::vector<Placed> m_placed; ///< grouped by cell
    std::vector<Cell> m_cells;
    Bounds m_bounds;
    std::vector<std::pair<float, const Cell*>> m_cellsInView;
    std::vector<std::vector<InstanceData>> m_visible; ///< for each level
};
