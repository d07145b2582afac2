#pragma once

#include "engine/scene/Component.h"

/// A tuning aid: draws the raw stick and the shaped one on the ground plane, about the origin.
class InputVisualizer : public Component {
public:
    static void Describe(TypeBuilder<InputVisualizer>& type);

    /// The direction of the stick after the dead zone, with the curved length of the stick before it.
    static Vector2 AdjustInputValue(Vector2 stick, Vector2 deadzoneSize, float curvePower);

    void Tick() override;
    void OnDrawDebug() override;

private:
    bool projectToSquare = false;
    Vector2 realPos;
    Vector2 manipulatedPos;
};
