#pragma once

#include "framework/players/TQPawn.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame {

/// Holds the checkpoints of a race course. No game mode races, so nothing acts on them.
class SnowboardRaceNodeManager : public Component {
public:
    static void Describe(TypeBuilder<SnowboardRaceNodeManager>& type) {
        type.Name("TQ_SnowboardGame.SnowboardRaceNodeManager").Base<Component>();
        type.Field("nodes", &SnowboardRaceNodeManager::nodes);
    }

    std::vector<Handle<SceneObject>> nodes;
    std::vector<Handle<TQPawn>> pawns;
    std::vector<int> currentNode; ///< for each pawn
};

} // namespace TQ_SnowboardGame
