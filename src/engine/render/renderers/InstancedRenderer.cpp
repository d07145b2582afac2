/*
 * Sorts standing copies into a grid once and, for each view, gathers the visible ones by level of
 * detail. BuildCells computes each copy's matrix rows and bounding sphere and stores them cell by
 * cell, so that a cell is just a range in one list. Submit culls whole cells, lets Gather test the
 * copies of the rest, and hands one batch per level to the draw list. Changes to levels or
 * instances need BuildCells again, as the stored data and the number of batches derive from them.
 */
#include "engine/render/renderers/InstancedRenderer.h"

#include <map>

#include "engine/render/assets/Mesh.h"

namespace {

constexpr float kCellSize = 40.0f; ///< metres

std::pair<int, int> CellOf(Vector3 position) {
    // Rounds down rather than towards zero, so x = -1 falls into cell -1 and the cells around the
    // origin are no larger than others. Height plays no part.
    return {FloorToInt(position.x / kCellSize), FloorToInt(position.z / kCellSize)};
}

} // namespace

void MeshInstance::Describe(TypeBuilder<MeshInstance>& type) {
    type.Name("MeshInstance");
    type.Field("position", &MeshInstance::position);
    type.Field("rotation", &MeshInstance::rotation);
    type.Field("scale", &MeshInstance::scale);
    type.Field("tint", &MeshInstance::tint);
}

void InstancedRenderer::Describe(TypeBuilder<InstancedRenderer>& type) {
    type.Name("InstancedRenderer").Base<Renderer>();
    type.Field("levels", &InstancedRenderer::m_levels);
    type.Field("instances", &InstancedRenderer::m_instances);
}

void InstancedRenderer::Set(std::vector<DetailLevel> levels, std::vector<MeshInstance> instances) {
    m_levels = std::move(levels);
    m_instances = std::move(instances);
    BuildCells();
}

Bounds InstancedRenderer::WorldBounds() const {
    return m_bounds;
}

void InstancedRenderer::Submit(DrawList& list) {
    if (m_levels.empty())
        return;
    const View& view = list.GetView();
    // Nothing is drawn beyond the last level, so its end limits the search as well as the view
    // does.
    const float reach = std::min(view.cullDistance, m_levels.back().maxDistance);

    m_cellsInView.clear();
    for (const Cell& cell : m_cells) {
        // Measured to the nearest point of the box, so a cell is kept while any part of it is
        // within reach.
        const float distance = Distance(cell.bounds.ClosestPoint(view.position), view.position);
        if (distance < reach && view.frustum.Intersects(cell.bounds))
            m_cellsInView.emplace_back(distance, &cell);
    }
    // Near to far, so that what is hidden fails the depth test before it is shaded.
    std::ranges::sort(m_cellsInView);
    for (const auto& [distance, cell] : m_cellsInView)
        Gather(*cell, view, reach);

    MeshDraw draw = StartMeshDraw();
    for (std::size_t level = 0; level < m_levels.size(); ++level) {
        std::vector<InstanceData>& visible = m_visible[level];
        if (visible.empty())
            continue;
        // Comes from the nearest cell that has copies at this level, though it need not be the
        // nearest copy. Its position is the last column of the matrix, hence the w of each row.
        const InstanceData& nearest = visible.front();
        draw.sortPosition = {nearest.rows[0].w, nearest.rows[1].w, nearest.rows[2].w};
        draw.mesh = m_levels[level].mesh.get();
        draw.material = m_levels[level].material ? m_levels[level].material.get() : material.get();
        list.AddInstances(draw, visible);
        // Empties the batch for the next view but keeps its memory.
        visible.clear();
    }
}

void InstancedRenderer::OnActivate() {
    Renderer::OnActivate();
    // Levels and instances may have been filled in through the described fields, without a call to
    // Set.
    if (m_cells.empty())
        BuildCells();
}

void InstancedRenderer::BuildCells() {
    m_placed.clear();
    m_cells.clear();
    m_bounds = {};
    // Comes before the early return below, because Submit looks at the batch of every level even
    // if there are no cells.
    m_visible.resize(m_levels.size());
    Bounds shape;
    // The shape encloses the meshes of all levels, so culling does not depend on which level a
    // copy will show.
    for (const DetailLevel& level : m_levels) {
        if (level.mesh)
            shape.Include(level.mesh->GetBounds());
    }
    if (shape.IsEmpty())
        return;

    std::map<std::pair<int, int>, std::vector<const MeshInstance*>> grid;
    for (const MeshInstance& instance : m_instances)
        grid[CellOf(instance.position)].push_back(&instance);
    for (const auto& [place, members] : grid) {
        // The range starts at the current end of m_placed: after 30 copies, a cell of 12 gets
        // first 30 and count 12. The loop below must add exactly its members.
        Cell& cell = m_cells.emplace_back(Cell{{}, m_placed.size(), members.size()});
        for (const MeshInstance* instance : members) {
            const Matrix4 matrix = Compose(instance->position, instance->rotation, instance->scale);
            // The matrix keeps its vectors as columns. Transposed, its first three rows hold
            // everything, and the constant fourth is left out.
            const Matrix4 rows = glm::transpose(matrix);
            const Bounds bounds = shape.Transformed(matrix);
            // The radius is half the diagonal of the scaled shape, which holds for any rotation. A
            // shape of 2 x 1 x 2 at scale 2 measures 4 x 2 x 4, with a diagonal of 6 and a radius
            // of 3.
            m_placed.push_back({{{rows[0], rows[1], rows[2]}, Pixel::From(instance->tint)},
                                bounds.Center(),
                                Length(shape.Size() * instance->scale) / 2.0f});
            cell.bounds.Include(bounds);
        }
        m_bounds.Include(cell.bounds);
    }
}

void InstancedRenderer::Gather(const Cell& cell, const View& view, float reach) {
    for (const Placed& placed : std::span(m_placed).subspan(cell.first, cell.count)) {
        const float distance = Distance(placed.center, view.position);
        // Reach never exceeds the end of the last level, so PickDetailLevel returns a valid index
        // here and not the number of levels.
        if (distance < reach && view.frustum.Intersects(placed.center, placed.radius))
            m_visible[PickDetailLevel(m_levels, distance)].push_back(placed.data);
    }
}
