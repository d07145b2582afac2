/*
 * Sets up a second camera that lays the lens flares over the game camera's picture. Activation
 * builds the camera and its batch, and connecting them to the atlas and the flares waits until
 * play has begun. Before each cull the flares are refreshed, and deactivation destroys the whole
 * set-up, so that the next activation builds it anew.
 */
#include "presentation/flares/TQFlareCameraSetup.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "framework/quality/TQQualitySettings.h"
#include "presentation/flares/TQFlareSpawner.h"

namespace TQ_SnowboardGame {

namespace {

constexpr int kFlareLayer = 8;
/// Riders share that layer, so the flare camera stands where none can come.
constexpr Vector3 kOutOfTheWay{0.0f, 2000.0f, 0.0f};

} // namespace

void TQFlareCameraSetup::Describe(TypeBuilder<TQFlareCameraSetup>& type) {
    type.Name("TQ_SnowboardGame.TQFlareCameraSetup").Base<TQFrameworkBehaviour>();
    type.Field("FlareAtlas", &TQFlareCameraSetup::atlas);
}

void TQFlareCameraSetup::OnActivate() {
    TQFrameworkBehaviour::OnActivate();
    if (TQQualitySettings::effectsQuality <= eQualityLevel::Low) {
        SetEnabled(false);
        return;
    }
    Build();
    // The first time, OnBegin does the connecting. On later activations the new batch has to be
    // connected here.
    if (m_hasBegun)
        Connect();
}

void TQFlareCameraSetup::OnBegin() {
    m_hasBegun = true;
    Connect();
}

void TQFlareCameraSetup::OnDeactivate() {
    TQFrameworkBehaviour::OnDeactivate();
    // There is nothing to destroy when low effects quality kept Build from running.
    if (SetupGameObject)
        SetupGameObject->Destroy();
}

void TQFlareCameraSetup::OnBeforeCull(Camera&) {
    if (Batch)
        Batch->Refresh();
}

void TQFlareCameraSetup::Build() {
    SetupGameObject = &Scenes::Create("FlareSetup");
    SetupGameObject->GetTransform().SetPosition(kOutOfTheWay);
    SceneObject& cameraObject = Scenes::Create("FlareCamera", SetupGameObject);
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 1.0f;
    // The quads lie in the camera's own plane, at depth 0, so the near plane has to be behind it.
    camera.nearClip = -2.0f;
    camera.farClip = 2.0f;
    camera.clear = CameraClear::Depth;
    camera.depth += 1.0f;
    camera.cullingMask = LayerMask::Only(kFlareLayer);

    Batch = &Scenes::Create("FlareBatch", &cameraObject).AddComponent<FlareBatch>();
    Batch->flareCamera = &camera;
    // Comes last so that the camera and the batch, both children by now, get the layer too.
    SetupGameObject->SetLayerRecursively(kFlareLayer);
}

void TQFlareCameraSetup::Connect() {
    if (!Batch || !atlas)
        return;
    Batch->GetObject().SetName(atlas->Name());
    Batch->SetAtlas(*atlas);
    TQFlareSpawner::SpawnAllFlares();
    // Runs after the spawning so that the new flares start dark as well.
    for (LensFlare* flare : LensFlare::All())
        flare->Reinitialize();
    // Until this is set the batch neither refreshes nor draws.
    Batch->gameCamera = GetComponent<Camera>();
}

} // namespace TQ_SnowboardGame
