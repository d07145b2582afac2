#pragma once

#include "engine/core/Shapes.h"
#include "engine/scene/Component.h"
#include "framework/overscan/eOverscanAxis.h"

class Material;

namespace TQ_GameplayFramework::Support {

/// Knows the area that a television is sure to show. Put on an interface camera, it outlines that area and every label
/// that leaves it.
class TQCameraDrawOverscan : public Component {
public:
    static constexpr float MARGIN = 0.05f; ///< of the screen's width and height, on each side
    static constexpr float Z_DISTANCE_FROM_CAMERA = 10.0f;

    static void Describe(TypeBuilder<TQCameraDrawOverscan>& type);

    /// In the world, for an orthographic camera.
    static Rect GetMarginRect(const Camera& camera);
    /// What lies exactly on the margin is inside.
    static bool IsOutOfBounds(const Camera& camera, const Bounds& bounds, eOverscanAxis axes = eOverscanAxis::XY);

    /// Adds one to each camera that is named as the interface's or the loading screen's.
    static void ApplyOnUICameras();

    void OnCreate() override;
    void OnAfterRender(Camera& camera) override;

private:
    Routine UpdateOutOfBoundsElements();
    void ScanOutOfBounds();
    void DrawLine(Vector2 from, Vector2 to, Color color) const;
    void DrawRect(const Rect& rect) const;
    void DrawSweepingLines(const Rect& rect) const;

    std::shared_ptr<Material> m_lineMat;
    std::vector<Handle<SceneObject>> m_arOutOfBoundsRenderers;
};

} // namespace TQ_GameplayFramework::Support
