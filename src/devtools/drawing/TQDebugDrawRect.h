#pragma once

#include "engine/core/Shapes.h"
#include "engine/scene/Component.h"

class Material;

namespace TQPlugin {

/// Marks a rectangle of the screen with blinking, sweeping lines, drawn by a camera of its own after all others.
class TQDebugDrawRect : public Component {
public:
    static constexpr float Z_DISTANCE_FROM_CAMERA = 10.0f;

    static void Describe(TypeBuilder<TQDebugDrawRect>& type);

    /// Takes the place of the rectangle marked before. The corners are in screen pixels.
    static void ApplyOnDebugCamera(Vector2 topLeft, Vector2 topRight, Vector2 bottomLeft, Vector2 bottomRight);
    static void CreateDebugCamera();
    static void ClearDebugDraws();
    /// From pixels to the coordinates of an orthographic camera of that size.
    static Vector2 ApplyScreenSpaceCoordonates(Vector2 point, float aCameraSize);

    void OnCreate() override;
    void OnAfterRender(Camera&) override;

    // For OnAfterRender, in the camera's coordinates. Without a colour, a line blinks red.
    void DrawRect(Vector2 topLeft, Vector2 topRight, Vector2 bottomLeft, Vector2 bottomRight) const;
    void DrawRect(Rect rect) const;
    void DrawBounds(const Bounds& bounds) const;
    void DrawLine(Vector2 from, Vector2 to) const;
    void DrawLine(Vector2 from, Vector2 to, Color color) const;

    Vector2 TL;
    Vector2 TR;
    Vector2 BL;
    Vector2 BR;

private:
    static inline Handle<Camera> s_camera;

    std::shared_ptr<Material> m_lineMat;
};

} // namespace TQPlugin
