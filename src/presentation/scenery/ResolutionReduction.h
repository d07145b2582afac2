#pragma once

#include "engine/scene/Component.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame {

/// On a camera: when the quality settings ask for less than the whole screen, has it draw into the texture of an
/// ImagePlane instead.
class ResolutionReduction : public Component {
public:
    static void Describe(TypeBuilder<ResolutionReduction>& type);

    Handle<SceneObject> renderPlaneTemplate;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    Handle<Camera> renderCamera;
    Handle<SceneObject> m_plane;
};

} // namespace TQ_SnowboardGame
