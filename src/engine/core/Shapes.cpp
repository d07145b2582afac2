/*
 * Reads a Rect from content and boxes in a transformed Bounds.
 */
#include "engine/core/Shapes.h"

#include "engine/core/Json.h"

Rect Rect::FromJson(const Json& json) {
    const Vector4 numbers = json.AsVector4();
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    if (IsEmpty())
        return {};
    // Absolute axes add up the reach: a 2 by 2 square turned 45 degrees needs about 2.83 by 2.83.
    const glm::mat3 reach(glm::abs(Vector3(matrix[0])), glm::abs(Vector3(matrix[1])), glm::abs(Vector3(matrix[2])));
    return Around(matrix * Vector4(Center(), 1.0f), reach * Size());
}
