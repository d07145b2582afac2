/*
 * Skins a mesh on the CPU into a world-space copy that is drawn like a rigid one. Bind links the
 * mesh's joints to scene objects and remembers the result until `mesh` changes. Pose then has
 * RefreshMatrices gather the joint matrices, and calls SkinVertices only if one of them changed or
 * no posed copy exists. WorldBounds uses the same bindings but skins nothing.
 */
#include "engine/render/renderers/SkinnedMeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/assets/Mesh.h"

namespace {

SceneObject* FindJoint(SceneObject& root, const std::string& name) {
    return root.Name() == name ? &root : root.FindDescendant(name);
}

// Climbs until the joint is found at or below the holder. If it is nowhere, the topmost ancestor
// is returned, and the joint then stays unbound.
SceneObject& NearestHolder(SceneObject& start, const std::string& joint) {
    SceneObject* holder = &start;
    while (holder->Parent() && !FindJoint(*holder, joint))
        holder = holder->Parent();
    return *holder;
}

/// The vertices that each joint has a say in.
std::vector<Bounds> BoundsByJoint(const MeshData& data) {
    std::vector<Bounds> bounds(data.joints.size());
    for (std::size_t vertex = 0; vertex < data.skin.size(); ++vertex) {
        const SkinWeights& skin = data.skin[vertex];
        for (std::size_t k = 0; k < skin.joints.size(); ++k) {
            if (skin.weights[k] > 0.0f)
                bounds[skin.joints[k]].Include(data.positions[vertex]);
        }
    }
    return bounds;
}

} // namespace

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Name("SkinnedMeshRenderer").Base<Renderer>();
    type.Field("mesh", &SkinnedMeshRenderer::mesh);
    type.Field("skeletonRoot", &SkinnedMeshRenderer::skeletonRoot);
}

const Mesh* SkinnedMeshRenderer::Pose() {
    if (!mesh)
        return nullptr;
    Bind();
    // Skinning here, not in a shader, serves every camera of the frame and is the cheaper on a software renderer.
    const bool moved = RefreshMatrices();
    // The matrices are refreshed before this test, as SkinVertices reads them. A second camera in
    // the same frame finds them unchanged and reuses the mesh.
    if (moved || !m_posed)
        SkinVertices();
    return m_posed.get();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!mesh)
        return {};
    Bind();
    Bounds bounds;
    // A skinned vertex is a weighted mean of the places its joints would put it, and each of those
    // lies in that joint's transformed box. The union therefore encloses the pose. Joints that
    // move no vertex have empty boxes and are skipped.
    for (const Binding& binding : m_bindings) {
        if (!binding.bounds.IsEmpty())
            bounds.Include(binding.bounds.Transformed(MeshToWorld(binding)));
    }
    return bounds;
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    MeshDraw draw = StartMeshDraw();
    draw.mesh = Pose();
    if (!draw.mesh)
        return;
    draw.sortPosition = draw.mesh->GetBounds().Center();
    // A negative determinant means that the scale mirrors the mesh, which reverses the winding of
    // its triangles. The first matrix speaks for all.
    draw.mirrored = glm::determinant(glm::mat3(m_matrices.front())) < 0.0f;
    list.AddMesh(draw);
}

void SkinnedMeshRenderer::Bind() const {
    // Only a change of `mesh` binds again; a new skeletonRoot or a renamed joint has no effect
    // until then. Callers check first that `mesh` is set.
    if (m_boundMesh == mesh)
        return;
    m_boundMesh = mesh;
    m_posed.reset();
    m_bindings.clear();

    const MeshData& data = mesh->Data();
    if (data.skin.empty()) {
        // A single binding without a joint, for which MeshToWorld gives this object's own matrix.
        m_bindings.push_back({.bounds = mesh->GetBounds()});
        return;
    }
    SceneObject& root = skeletonRoot ? *skeletonRoot : NearestHolder(GetObject(), data.joints.front().name);
    const std::vector<Bounds> bounds = BoundsByJoint(data);
    for (std::size_t i = 0; i < data.joints.size(); ++i)
        m_bindings.push_back({FindJoint(root, data.joints[i].name), data.joints[i].meshToJoint, bounds[i]});
}

Matrix4 SkinnedMeshRenderer::MeshToWorld(const Binding& binding) const {
    const SceneObject* joint = binding.joint;
    return joint ? joint->GetTransform().Matrix() * binding.meshToJoint : GetTransform().Matrix();
}

bool SkinnedMeshRenderer::RefreshMatrices() {
    m_matrices.resize(m_bindings.size());
    bool moved = false;
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        const Matrix4 matrix = MeshToWorld(m_bindings[i]);
        // The comparison is exact, and each matrix is stored even after a difference has been
        // found.
        moved = moved || matrix != m_matrices[i];
        m_matrices[i] = matrix;
    }
    return moved;
}

void SkinnedMeshRenderer::SkinVertices() {
    const MeshData& data = mesh->Data();
    const int mostWeights = Clamp(RenderQuality::Current().skinWeights, 1, 4);
    m_positions.resize(data.positions.size());
    m_normals.resize(data.normals.size());
    for (std::size_t vertex = 0; vertex < data.positions.size(); ++vertex) {
        const SkinWeights skin = data.skin.empty() ? SkinWeights{} : data.skin[vertex];
        Matrix4 blend = m_matrices[skin.joints[0]] * skin.weights[0];
        // Stops at the first weight of 0, so used weights must come first. With weights 0.5, 0.3
        // and 0.2 and a limit of 2, w is 0.8, and the two joints count for 0.625 and 0.375.
        for (int k = 1; k < mostWeights && skin.weights[k] > 0.0f; ++k)
            blend += m_matrices[skin.joints[k]] * skin.weights[k];

        // w ends as the sum of the weights used, so dividing by it makes up for those left out.
        const Vector4 position = blend * Vector4(data.positions[vertex], 1.0f);
        m_positions[vertex] = Vector3(position) / position.w;
        if (!m_normals.empty())
            m_normals[vertex] = glm::mat3(blend) * data.normals[vertex];
    }

    // The copy is made once for each bound mesh and then deformed in place, so the shared source
    // keeps its rest pose.
    if (!m_posed)
        m_posed = std::make_shared<Mesh>(*mesh);
    m_posed->Deform(m_positions, m_normals);
}
