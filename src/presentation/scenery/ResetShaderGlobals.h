#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame {

/// Gives a scene without a level info neutral light, in place of whatever the last track left behind.
class ResetShaderGlobals : public Component {
public:
    static void Describe(TypeBuilder<ResetShaderGlobals>& type);

    void OnActivate() override;
};

} // namespace TQ_SnowboardGame
