/*
 * Renders the rider's skinned meshes as a dark silhouette on white, seen along the sun's
 * direction, and projects that texture onto the chosen layers. Activation builds a child object
 * that carries both camera and projector, and deactivation tears it down; a quality change runs
 * through both to rebuild the map at its new size. The late tick refreshes stale renderer lists,
 * places the camera, sets the colour and then draws the map. A list shared by all instances lets
 * one rider's pass hide the other riders.
 */
#include "presentation/shadows/DirectionalShadow.h"

#include <bit>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/RenderTexture.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/renderers/Projector.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/level/TQLevelInfo.h"
#include "framework/quality/TQQualitySettings.h"
#include "presentation/rider/SnowboardBoardDresser.h"
#include "presentation/rider/SnowboardCharacterDresser.h"

namespace TQ_SnowboardGame {

namespace {

constexpr float kProjectorNearClip = 0.5f;
/// The map is wider than the rider, so that its border stays blank.
constexpr float kBoundsPerHalfMap = 1.5f;

const ShaderName kOpacity = "_Opacity";
const ShaderName kShadowColor = "_ShadowColor";
const ShaderName kSilhouetteBrightness = "_SilhouetteBrightness";

// Ties go up: 90 gives 64, being 26 away from it and 38 from 128, while 96 lies 32 from both and
// gives 128. Zero and negative values give 1.
int ClosestPowerOfTwo(int value) {
    const int below = static_cast<int>(std::bit_floor(static_cast<unsigned>(std::max(value, 1))));
    return value - below < 2 * below - value ? below : 2 * below;
}

// Passing null asks whether the list holds a handle whose renderer is gone.
bool Lists(const std::vector<Handle<Renderer>>& list, const Renderer* renderer) {
    return std::ranges::find(list, renderer, &Handle<Renderer>::Get) != list.end();
}

} // namespace

void DirectionalShadow::Describe(TypeBuilder<DirectionalShadow>& type) {
    type.Name("TQ_SnowboardGame.DirectionalShadow").Base<Component>();
    type.Field("LocalOffset", &DirectionalShadow::LocalOffset);
    type.Field("BoundsSize", &DirectionalShadow::BoundsSize);
    type.Field("defaultShadowmapResolution", &DirectionalShadow::defaultShadowmapResolution);
    type.Field("shadowDistance", &DirectionalShadow::shadowDistance);
    type.Field("SilhouetteShader", &DirectionalShadow::SilhouetteShader);
    type.Field("shadowProjectorShader", &DirectionalShadow::shadowProjectorShader);
    type.Field("shadowFalloff", &DirectionalShadow::shadowFalloff);
    type.Field("shadowedLayers", &DirectionalShadow::shadowedLayers);
    type.Field("characterDresser", &DirectionalShadow::characterDresser);
    type.Field("boardDresser", &DirectionalShadow::boardDresser);
}

// Does nothing while there is no projector material, and the value is not kept:
// CreateShadowProjector() starts again at full opacity.
void DirectionalShadow::SetOpacity(float opacity) {
    if (shadowProjectorMaterial)
        shadowProjectorMaterial->SetFloat(kOpacity, opacity);
}

// Subscribing here and not in OnActivate() means that a component which has switched itself off
// still hears of the next quality change.
void DirectionalShadow::OnCreate() {
    TQQualitySettings::OnQualitySettingsApplied.Subscribe(this, &DirectionalShadow::QualityChanged);
}

void DirectionalShadow::OnActivate() {
    const int stepsAboveMed = static_cast<int>(TQQualitySettings::shadowQuality) - static_cast<int>(eQualityLevel::Med);
    if (stepsAboveMed < 0) {
        SetEnabled(false);
        return;
    }
    // Each step above Med doubles the side: 128 at Med, 256 one step higher. The early return
    // above also keeps the shift count from being negative.
    shadowMapResolution = defaultShadowmapResolution << stepsAboveMed;
    CreateShadowProjector();
}

// The handles are tested because OnActivate() can return without having built anything.
void DirectionalShadow::OnDeactivate() {
    if (shadowProjector)
        shadowProjector->SetEnabled(false);
    if (shadowRenderObject)
        shadowRenderObject->Destroy();
    shadowMap.reset();
    shadowProjectorMaterial.reset();
    ForgetRenderers();
}

void DirectionalShadow::LateTick() {
    if (AreRenderersStale())
        RefreshRenderers();
    const TQLevelInfo* level = TQLevelInfo::Instance();
    if (!level) {
        Log::Error("Directional shadow error: No Level Info");
        return;
    }
    const TQLevelInfo::LightingInfo& light = level->lightingInfo;
    PositionShadowmapCam(light.sunDirection);
    shadowProjectorMaterial->SetVector(kShadowColor, light.AmbientColor.Rgba() * light.AmbientBrightness);
    if (Graphics::IsDrawing())
        RenderShadowmap();
}

void DirectionalShadow::QualityChanged() {
    Log::Info("Shadow quality changed");
    // This also brings the shadow back after a quality at which it had switched itself off.
    SetEnabled(false);
    SetEnabled(true);
    // Raised after the restart, because the refresh inside CreateShadowProjector() lowers the
    // flag. The lists are therefore gathered once more in the next late tick.
    renderersNeedRefresh = true;
}

void DirectionalShadow::CreateShadowProjector() {
    Log::Info("----> Setting up directiona shadow");
    shadowRenderObject = &Scenes::Create("DirectionalShadow", &GetObject());
    const int side = ClosestPowerOfTwo(shadowMapResolution);
    shadowMap = std::make_shared<RenderTexture>(side, side);
    Log::Info("----> Render texture created: {0}x{0} format: Default created: True", side);

    // The camera stays disabled so that it draws just when RenderShadowmap() asks it to, after the
    // other renderers have been hidden. The map must exist by now, since it becomes the camera's
    // target.
    shadowmapCamera = &shadowRenderObject->AddComponent<Camera>([this](Camera& camera) {
        camera.SetEnabled(false);
        camera.orthographic = true;
        camera.targetTexture = shadowMap;
        camera.backgroundColor = kWhite;
    });
    RefreshRenderers();

    shadowProjectorMaterial = std::make_shared<Material>(shadowProjectorShader);
    shadowProjectorMaterial->SetTexture("_ShadowTex", shadowMap);
    shadowProjectorMaterial->SetTexture("_FalloffTex", shadowFalloff);
    shadowProjector = &shadowRenderObject->AddComponent<Projector>();
    shadowProjector->material = shadowProjectorMaterial;
    shadowProjector->sortingOrder = 1; // over the trail
    shadowProjector->nearClip = kProjectorNearClip;
    shadowProjector->farClip = shadowDistance;
    shadowProjector->receivingLayers = shadowedLayers;
    SetOpacity(1.0f);
}

// The lists are stale when flagged, when a listed renderer has been destroyed, or when a dresser
// has put on a mesh that is not listed. A dresser without a mesh does not count, or the lists
// would be rebuilt every frame until it had one.
bool DirectionalShadow::AreRenderersStale() const {
    const auto isNew = [this](const Renderer* dressed) { return dressed && !Lists(renderers, dressed); };
    return renderersNeedRefresh || Lists(renderers, nullptr) ||
           (boardDresser && isNew(boardDresser->SnowboardMesh())) ||
           (characterDresser && isNew(characterDresser->CharacterMesh()));
}

// Forgetting first keeps this rider's renderers from being entered twice in the shared list.
void DirectionalShadow::RefreshRenderers() {
    ForgetRenderers();
    for (Renderer* renderer : GetObject().GetComponentsInChildren<Renderer>(true))
        (dynamic_cast<SkinnedMeshRenderer*>(renderer) ? renderers : dontRender).push_back(renderer);
    allRenderers.insert(allRenderers.end(), renderers.begin(), renderers.end());
    renderersNeedRefresh = false;
}

void DirectionalShadow::ForgetRenderers() {
    // This must come before renderers is cleared, as that list tells which shared entries are this
    // rider's. Dead handles go too, whichever rider they came from.
    std::erase_if(allRenderers, [this](const Renderer* renderer) { return !renderer || Lists(renderers, renderer); });
    renderers.clear();
    dontRender.clear();
}

// With BoundsSize 2 the half-height is 2 / 1.5 = 1.33 m, so the map spans 2.67 m. The camera
// stands 1 m from the centre towards the sun and sees 4 m deep. The projector shares the camera's
// object, and so its pose, and must have the same size for the shadow to match the rider's scale.
void DirectionalShadow::PositionShadowmapCam(Vector3 sunDirection) {
    const Vector3 center = GetTransform().Position() + GetTransform().DirectionToWorld(LocalOffset);
    shadowmapCamera->orthographicSize = BoundsSize / kBoundsPerHalfMap;
    shadowmapCamera->nearClip = 0.0f;
    shadowmapCamera->farClip = BoundsSize * 2.0f;
    shadowmapCamera->GetTransform().SetPose(center - sunDirection * (BoundsSize * 0.5f), LookRotation(sunDirection));
    shadowProjector->orthographicSize = shadowmapCamera->orthographicSize;
}

void DirectionalShadow::RenderShadowmap() {
    // Anything else would come out white on white, so the camera is spared all but the rider's own layers.
    LayerMask riderLayers;
    // The global value makes things white by default; the rider's own materials then override it
    // with 0 to come out dark. Renderers without a material are passed over.
    ShaderValues::Global().SetFloat(kSilhouetteBrightness, 1.0f);
    for (const Handle<Renderer>& renderer : renderers) {
        if (!renderer->material)
            continue;
        renderer->material->SetFloat(kSilhouetteBrightness, 0.0f);
        riderLayers = riderLayers | LayerMask::Only(renderer->GetObject().Layer());
    }
    shadowmapCamera->cullingMask = riderLayers;

    // HideOthers() reads the culling mask, so the mask has to be set first.
    HideOthers();
    shadowmapCamera->Render(SilhouetteShader.get());
    // Only what HideOthers() switched off is switched on again, so a renderer that was already
    // disabled stays that way.
    for (const Handle<Renderer>& renderer : m_hidden)
        renderer->SetEnabled(true);
}

void DirectionalShadow::HideOthers() {
    m_hidden.clear();
    for (const auto* list : {&dontRender, &allRenderers}) {
        for (Renderer* renderer : *list) {
            const bool seen =
                renderer && renderer->IsActive() && shadowmapCamera->cullingMask.Has(renderer->GetObject().Layer());
            // The shared list contains this rider's renderers as well, and they must stay visible.
            // Another rider on the same layer is hidden, or both silhouettes would end up in one
            // map.
            if (seen && !Lists(renderers, renderer)) {
                renderer->SetEnabled(false);
                m_hidden.push_back(renderer);
            }
        }
    }
}

} // namespace TQ_SnowboardGame
