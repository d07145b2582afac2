#pragma once

#include <vector>

#include "engine/render/renderers/Renderer.h"

class Mesh;

/// Draws a mesh whose vertices follow joints: the scene objects that bear the names of the mesh's joints.
/// A mesh without joints follows this object, and so does a joint that cannot be found.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    std::shared_ptr<Mesh> mesh;
    /// The joints are looked for under this object; when empty, under the nearest ancestor that has them.
    Handle<SceneObject> skeletonRoot;

    /// The mesh in its present pose, in world space; null without a mesh. Works without a window.
    const Mesh* Pose();

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    struct Binding {
        Handle<SceneObject> joint;
        Matrix4 meshToJoint{1.0f};
        Bounds bounds; ///< in mesh space, of the vertices that the joint moves
    };

    void Bind() const;
    Matrix4 MeshToWorld(const Binding& binding) const;
    bool RefreshMatrices();
    void SkinVertices();

    mutable std::shared_ptr<Mesh> m_boundMesh;
    mutable std::vector<Binding> m_bindings;
    mutable std::shared_ptr<Mesh> m_posed;
    std::vector<Matrix4> m_matrices;
    std::vector<Vector3> m_positions;
    std::vector<Vector3> m_normals;
};
