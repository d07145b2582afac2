#pragma once

#include "engine/core/Type.h"

namespace TQ_GameplayFramework {

/// Ordered: "above Low" means Med or better.
enum class eQualityLevel { Min, Low, Med, High, Ultra };

inline EnumNames DescribeEnum(eQualityLevel) {
    return NamesInOrder({"Min", "Low", "Med", "High", "Ultra"});
}

} // namespace TQ_GameplayFramework
