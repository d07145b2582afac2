/*
 * Describes the fields of a detail level and picks the level for a distance.
 */
#include "engine/render/renderers/DetailLevel.h"

#include "engine/core/Reflection.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Mesh.h"

void DetailLevel::Describe(TypeBuilder<DetailLevel>& type) {
    type.Name("DetailLevel");
    type.Field("mesh", &DetailLevel::mesh);
    type.Field("material", &DetailLevel::material);
    type.Field("maxDistance", &DetailLevel::maxDistance);
}

std::size_t PickDetailLevel(std::span<const DetailLevel> levels, float distance) {
    // The end is compared without the scale.
    if (levels.empty() || distance >= levels.back().maxDistance)
        return levels.size();
    const float scale = RenderQuality::Current().detailDistanceScale;
    std::size_t level = 0;
    // With levels ending at 20 and 60 and a scale of 0.5, a distance of 15 is past 10 and picks
    // level 1. The last level is never stepped over.
    while (level + 1 < levels.size() && distance >= levels[level].maxDistance * scale)
        ++level;
    return level;
}
