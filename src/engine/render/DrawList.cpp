/*
 * Gathers one camera's draws into flat arrays and orders them for the renderer. Begin sets the
 * view, which must come first because Add measures sort distances from it. Each added item records
 * where its matrix, instances or indices start in the shared arrays, and a small key beside it
 * holds what decides its place. Sort orders the keys and copies the items out in that order,
 * leaving the arrays untouched.
 */
#include "engine/render/DrawList.h"

#include "engine/render/assets/Material.h"

namespace {

std::uint32_t Narrow(std::size_t size) {
    return static_cast<std::uint32_t>(size);
}

} // namespace

void DrawList::Begin(const View& view) {
    m_view = view;
    m_items.clear();
    m_keys.clear();
    m_matrices.clear();
    m_instances.clear();
    m_vertices.clear();
    m_indices.clear();
}

void DrawList::AddMesh(const MeshDraw& draw) {
    if (!draw.mesh || !draw.material)
        return;
    // A negative determinant means that the matrix mirrors the mesh and reverses its winding. If
    // the vertices were mirrored too, the two cancel out and the item counts as not mirrored.
    const bool mirrored = glm::determinant(glm::mat3(draw.objectToWorld)) < 0.0f;
    Add({.kind = Item::Kind::Mesh,
         .material = draw.material,
         .mesh = draw.mesh,
         .sunVisibility = draw.sunVisibility,
         .mirrored = mirrored != draw.mirrored,
         .first = Narrow(m_matrices.size())},
        draw.sortPosition, draw.order);
    m_matrices.push_back(draw.objectToWorld);
}

void DrawList::AddInstances(const MeshDraw& draw, std::span<const InstanceData> instances) {
    if (!draw.mesh || !draw.material || instances.empty())
        return;
    Add({.kind = Item::Kind::Instances,
         .material = draw.material,
         .mesh = draw.mesh,
         .sunVisibility = draw.sunVisibility,
         .first = Narrow(m_instances.size()),
         .count = Narrow(instances.size())},
        draw.sortPosition, draw.order);
    m_instances.insert(m_instances.end(), instances.begin(), instances.end());
}

std::span<DynamicVertex> DrawList::AddQuads(const DynamicDraw& draw, int quadCount) {
    const std::size_t firstIndex = m_indices.size();
    for (int quad = 0; quad < quadCount; ++quad) {
        // Indices count from the item's own first vertex, so the second quad gets 4, 5, 6, 4, 6, 7
        // wherever its vertices land in the shared array.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            m_indices.push_back(4 * quad + corner);
    }
    return AddDynamic(draw, Item::Kind::Triangles, firstIndex, 4 * quadCount);
}

std::span<DynamicVertex> DrawList::AddTriangles(const DynamicDraw& draw, int vertexCount,
                                                std::span<const std::uint16_t> indices) {
    const std::size_t firstIndex = m_indices.size();
    m_indices.insert(m_indices.end(), indices.begin(), indices.end());
    return AddDynamic(draw, Item::Kind::Triangles, firstIndex, vertexCount);
}

std::span<DynamicVertex> DrawList::AddRibbon(const DynamicDraw& draw, int sectionCount) {
    const std::size_t firstIndex = m_indices.size();
    // Each pair of neighbouring sections makes two triangles: three sections give 6 vertices and
    // 12 indices. A single section gives no indices, so nothing is drawn, but its two vertices are
    // still returned.
    for (int section = 0; section + 1 < sectionCount; ++section) {
        for (const int corner : {0, 2, 1, 1, 2, 3})
            m_indices.push_back(2 * section + corner);
    }
    return AddDynamic(draw, Item::Kind::Triangles, firstIndex, 2 * sectionCount);
}

void DrawList::AddLine(const DynamicDraw& draw, const DynamicVertex& from, const DynamicVertex& to) {
    const std::size_t firstIndex = m_indices.size();
    m_indices.insert(m_indices.end(), {0, 1});
    const std::span<DynamicVertex> ends = AddDynamic(draw, Item::Kind::Lines, firstIndex, 2);
    ends[0] = from;
    ends[1] = to;
}

bool DrawList::TestsDepth() const {
    // Items without a material are drawn without a depth test, so they do not count.
    return std::ranges::any_of(m_items,
                               [](const Item& item) { return item.material && item.material->state.depthTest; });
}

// Ask before Sort(true), which changes the queue in the sky's keys so that they are no longer
// found here.
bool DrawList::HasSky() const {
    return std::ranges::find(m_keys, static_cast<int>(RenderQueue::Sky), &SortKey::queue) != m_keys.end();
}

std::span<const DrawList::Item> DrawList::Sort(bool skyFirst) {
    if (skyFirst) {
        for (SortKey& key : m_keys) {
            if (key.queue == static_cast<int>(RenderQueue::Sky))
                key.queue = -1;
        }
    }
    // Keys compare by queue, order, distance and then item index; the index is what keeps ties in
    // the order of adding.
    std::ranges::sort(m_keys, std::less<>());
    m_sorted.clear();
    for (const SortKey& key : m_keys)
        m_sorted.push_back(m_items[key.item]);
    return m_sorted;
}

void DrawList::Add(const Item& item, Vector3 sortPosition, int order) {
    const RenderQueue queue = item.material ? item.material->state.queue : RenderQueue::Transparent;
    const Vector3 offset = sortPosition - m_view.position;
    // The squared length sorts like the length and saves a root. An orthographic camera has
    // parallel rays, so only the depth along its forward axis counts.
    const float distance = m_view.orthographic ? Dot(offset, m_view.forward) : LengthSquared(offset);
    // Distances 3 and 5 rank as 9 and 25, nearest first; from the decal queue on they become -9
    // and -25, so the farther one goes first.
    const float rank = queue >= RenderQueue::Decal ? -distance : distance;
    // A NaN would leave the keys without an order, and the sort would run off their end.
    m_keys.push_back({static_cast<int>(queue), order, std::isnan(rank) ? 0.0f : rank, Narrow(m_items.size())});
    m_items.push_back(item);
}

std::span<DynamicVertex> DrawList::AddDynamic(const DynamicDraw& draw, Item::Kind kind, std::size_t firstIndex,
                                              int vertexCount) {
    const std::size_t firstVertex = m_vertices.size();
    // Growing the array may move it, which is why spans returned earlier stop being valid. A
    // negative count adds no vertices.
    m_vertices.resize(firstVertex + std::max(vertexCount, 0));
    // Without new indices no item is added, though the caller still gets its vertices to write to.
    if (m_indices.size() > firstIndex) {
        Add({.kind = kind,
             .material = draw.material,
             .texture = draw.texture,
             .clip = draw.clip,
             .sunVisibility = draw.sunVisibility,
             .first = Narrow(firstIndex),
             .count = Narrow(m_indices.size() - firstIndex),
             .firstVertex = Narrow(firstVertex)},
            draw.sortPosition, draw.order);
    }
    // The new vertices are the last ones in the array, so the rest of it from firstVertex is
    // exactly the caller's part.
    return std::span(m_vertices).subspan(firstVertex);
}
