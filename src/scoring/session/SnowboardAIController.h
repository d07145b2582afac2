#pragma once

#include "framework/players/TQController.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame {

/// For game templates that name a controller for computer players. It leaves its rider standing.
class SnowboardAIController : public TQController {
public:
    static void Describe(TypeBuilder<SnowboardAIController>& type) {
        type.Name("TQ_SnowboardGame.SnowboardAIController").Base<TQController>();
    }
};

} // namespace TQ_SnowboardGame
