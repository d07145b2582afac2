#pragma once

#include "framework/session/TQFrameworkBehaviour.h"
#include "gamedata/Namespace.h"
#include "presentation/flares/FlareBatch.h"

namespace TQ_SnowboardGame {

/// On a camera: shows the scene's lens flares over its picture, above Low effects quality.
class TQFlareCameraSetup : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<TQFlareCameraSetup>& type);

    Handle<FlareAtlas> atlas;

    void OnActivate() override;
    void OnBegin() override;
    void OnDeactivate() override;
    /// By then the camera and the sun's flare have taken their places.
    void OnBeforeCull(Camera&) override;

private:
    void Build();
    void Connect();

    Handle<SceneObject> SetupGameObject;
    Handle<FlareBatch> Batch;
    bool m_hasBegun = false;
};

} // namespace TQ_SnowboardGame
