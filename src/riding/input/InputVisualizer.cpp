/*
 * Tick samples the two stick axes and shapes them, and OnDrawDebug plots both results from the
 * fields that the two share. AdjustInputValue stands apart from that path and keeps no state.
 */
#include "riding/input/InputVisualizer.h"

#include "engine/input/Input.h"
#include "engine/render/Gizmos.h"
#include "riding/input/InputAdjustments.h"

void InputVisualizer::Describe(TypeBuilder<InputVisualizer>& type) {
    type.Name("InputVisualizer").Base<Component>();
    type.Field("projectToSquare", &InputVisualizer::projectToSquare);
}

Vector2 InputVisualizer::AdjustInputValue(Vector2 stick, Vector2 deadzoneSize, float curvePower) {
    // The length is that of the raw stick: at a power of 2, a stick 0.5 long gives 0.25.
    return std::pow(Length(stick), curvePower) * Normalized(InputAdjustments::AxialDeadzone(stick, deadzoneSize));
}

void InputVisualizer::Tick() {
    realPos = {Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
    // Without the projection a corner reading of (1, 1) is cut to about (0.71, 0.71).
    manipulatedPos = projectToSquare ? InputAdjustments::ProjectCircularToSquare(realPos) : ClampLength(realPos, 1.0f);
}

void InputVisualizer::OnDrawDebug() {
    Gizmos::Line(kForward, -kForward, kWhite);
    Gizmos::Line(kRight, -kRight, kWhite);
    Gizmos::Sphere({realPos.x, 0.0f, realPos.y}, 0.05f, {1.0f, 0.0f, 0.0f});
    Gizmos::Sphere({manipulatedPos.x, 0.0f, manipulatedPos.y}, 0.04f, {0.0f, 1.0f, 0.0f});
}
