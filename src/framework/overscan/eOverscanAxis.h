/*
 * Describes sets of axes as bit flags, with a test and a vector mask for them.
 */
#pragma once

#include "engine/core/Math.h"

namespace TQ_GameplayFramework::Support {

enum class eOverscanAxis { None = 0, X = 2, Y = 4, Z = 8, XY = 6, XZ = 10, YZ = 12, XYZ = 14 };

constexpr bool HasAxis(eOverscanAxis axes, eOverscanAxis axis) {
    // One shared bit is enough: XZ and XY give 10 & 6 = 2, hence true.
    return (static_cast<int>(axes) & static_cast<int>(axis)) != 0;
}

/// 1 on each of the axes, 0 on the others.
constexpr Vector3 AxisMask(eOverscanAxis axes) {
    return {HasAxis(axes, eOverscanAxis::X), HasAxis(axes, eOverscanAxis::Y), HasAxis(axes, eOverscanAxis::Z)};
}

} // namespace TQ_GameplayFramework::Support
