#pragma once

#include <limits>
#include <memory>

#include "engine/core/Shapes.h"
#include "engine/scene/Component.h"

class DrawList;
class Material;
struct DynamicDraw;
struct MeshDraw;

/// Base of whatever cameras draw. It shows while enabled, to the cameras whose mask has its object's layer.
/// A subclass that overrides OnActivate or OnDeactivate must call these.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    std::shared_ptr<Material> material;
    int sortingOrder = 0;       ///< within a queue, a higher order draws later whatever the distance
    bool alwaysVisible = false; ///< never culled, by the frustum or by distance
    bool useLightProbes = false;
    Handle<SceneObject> probeAnchor; ///< where the probes are asked, if not at the object itself
    float minDistance = 0.0f;        ///< hidden when the camera is nearer to its bounds than this
    float maxDistance = std::numeric_limits<float>::max();

    /// The material, first replaced by a copy if anything else holds it; null without one.
    Material* OwnMaterial();

    virtual Bounds WorldBounds() const = 0;
    /// Adds what is to be drawn. Called for each camera that may see it; must leave the scene as it is.
    virtual void Submit(DrawList& list) = 0;

    void OnActivate() override;
    void OnDeactivate() override;

protected:
    // These come with the material, order and light of this renderer.
    MeshDraw StartMeshDraw() const;
    DynamicDraw StartDynamicDraw(Vector3 sortPosition) const;

private:
    friend class RenderSystem;

    float SunVisibility() const;

    std::size_t m_slot = 0;
    bool m_rehearsed = false;
};
