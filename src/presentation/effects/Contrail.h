#pragma once

#include "engine/render/renderers/TrailRenderer.h"

namespace TQ_SnowboardGame {

/// The streak that a tip of the board draws in the air during a fast spin.
class Contrail : public TrailRenderer {
public:
    static void Describe(TypeBuilder<Contrail>& type) { type.Name("TQ_SnowboardGame.Contrail").Base<TrailRenderer>(); }

    void SetOpacity(float opacity) { settings.opacity = Clamp01(opacity); }
};

} // namespace TQ_SnowboardGame
