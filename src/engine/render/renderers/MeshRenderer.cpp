/*
 * Draws one mesh at its object's transform, either the single mesh or the detail level that fits
 * the distance to the viewer. Submit and MeshSeenFrom share LevelSeenFrom for that choice, so both
 * agree on the level for the same position.
 */
#include "engine/render/renderers/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/assets/Mesh.h"

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Name("MeshRenderer").Base<Renderer>();
    type.Field("mesh", &MeshRenderer::mesh);
    type.Field("levels", &MeshRenderer::levels);
}

const Mesh* MeshRenderer::MeshSeenFrom(Vector3 position) const {
    if (levels.empty())
        return mesh.get();
    const DetailLevel* level = LevelSeenFrom(position);
    return level ? level->mesh.get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    // The bounds follow the first level whatever level is showing, so they do not change with the
    // viewer.
    const Mesh* finest = levels.empty() ? mesh.get() : levels.front().mesh.get();
    return finest ? finest->GetBounds().Transformed(GetTransform().Matrix()) : Bounds{};
}

void MeshRenderer::Submit(DrawList& list) {
    MeshDraw draw = StartMeshDraw();
    draw.objectToWorld = GetTransform().Matrix();
    draw.sortPosition = WorldBounds().Center();
    if (levels.empty()) {
        draw.mesh = mesh.get();
    } else if (const DetailLevel* level = LevelSeenFrom(list.GetView().position)) {
        draw.mesh = level->mesh.get();
        // A level without a material keeps the one from StartMeshDraw.
        if (level->material)
            draw.material = level->material.get();
    }
    list.AddMesh(draw);
}

// Needs at least one level, which both callers check first. Null means beyond the last.
const DetailLevel* MeshRenderer::LevelSeenFrom(Vector3 position) const {
    // By the mesh's own box, which for a turned object is much closer than the one in world space.
    const Transform& transform = GetTransform();
    const Mesh* finest = levels.front().mesh.get();
    // Found in local space but measured in world space, so that the object's scale counts. Without
    // a finest mesh the object's origin is used.
    const Vector3 nearest = finest ? finest->GetBounds().ClosestPoint(transform.PointToLocal(position)) : kZero;
    const std::size_t level = PickDetailLevel(levels, Distance(transform.PointToWorld(nearest), position));
    return level < levels.size() ? &levels[level] : nullptr;
}
