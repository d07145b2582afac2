#pragma once

#include "engine/scene/Component.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame {

/// Shows the one form of a tree that suits the vegetation quality, at any distance.
class TreeConfigurator : public Component {
public:
    static void Describe(TypeBuilder<TreeConfigurator>& type);

    // Those left empty are the children "LOD2", "LOD1" and "LOD0".
    Handle<SceneObject> low;
    Handle<SceneObject> med;
    Handle<SceneObject> high;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void Configure();
};

} // namespace TQ_SnowboardGame
