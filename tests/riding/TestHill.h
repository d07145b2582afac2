#pragma once

#include "engine/scene/Scenes.h"

/// Ground of exactly known shape. It falls along +z through the origin, and is wide and long enough for any run.
class TestHill {
public:
    explicit TestHill(float degrees);
    TestHill(const TestHill&) = delete;
    ~TestHill() { m_root->DestroyNow(); }

    /// On the plain slope.
    Vector3 PointAt(float x, float z) const { return {x, -z * m_gradient, z}; }

    /// A parabola whose lip, at `z`, is `height` above the slope and leaves it at `degrees`.
    void AddKicker(float z, float height, float degrees);
    /// Two walls of that radius, each topped by half a metre of vertical, with the guides above them.
    void AddPipe(float radius, float width);
    /// Straight down the fall line, rising out of the snow at `z`.
    void AddRail(float x, float z, float length, float height);
    void AddTree(float x, float z);

private:
    using Shape = std::function<Vector3(int column, int row)>;
    SceneObject& AddSurface(int columns, int rows, const Shape& pointAt, std::string_view layer, std::string tag = {});

    Handle<SceneObject> m_root = &Scenes::Create("Hill");
    float m_gradient;
};
