#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame {

/// Gives a scene neutral light, in place of whatever the last track left behind. On a course the level info sets its
/// own light just after, in its start step; this covers the frames and scenes without one.
class ResetShaderGlobals : public Component {
public:
    static void Describe(TypeBuilder<ResetShaderGlobals>& type);

    void OnActivate() override;
};

} // namespace TQ_SnowboardGame
