#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Shows one of its children "LOD0", "LOD1", ... at a time, by distance. Once it is removed, all of them show.
class LodGroup : public Component {
public:
    static void Describe(TypeBuilder<LodGroup>& type);

    std::vector<float> distances; ///< where each child gives way to the next

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void SetRange(std::size_t level, float from, float to);
};
