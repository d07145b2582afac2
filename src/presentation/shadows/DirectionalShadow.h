#pragma once

#include <vector>

#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "gamedata/Namespace.h"

class Material;
class Projector;
class Renderer;
class RenderTexture;
class Shader;
class Texture;

namespace TQ_SnowboardGame {

class SnowboardBoardDresser;
class SnowboardCharacterDresser;

/// Draws the rider's silhouette as the sun sees it, every frame, and projects that onto the ground. It runs from Med
/// shadow quality up, with a finer map at each level.
class DirectionalShadow : public Component {
public:
    static void Describe(TypeBuilder<DirectionalShadow>& type);

    void SetOpacity(float opacity);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void LateTick() override;

private:
    void QualityChanged();
    void CreateShadowProjector();
    bool AreRenderersStale() const;
    void RefreshRenderers();
    void ForgetRenderers();
    void PositionShadowmapCam(Vector3 sunDirection);
    void RenderShadowmap();
    /// Switches off what the shadow camera would see besides this rider, and lists it in m_hidden.
    void HideOthers();

    /// The skinned renderers of every rider with such a shadow.
    static inline std::vector<Handle<Renderer>> allRenderers;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(allRenderers);

    Vector3 LocalOffset;                  ///< of the shadow's centre, in the rider's frame
    float BoundsSize = 2.0f;              ///< metres that the rider spans
    int defaultShadowmapResolution = 128; ///< at Med
    float shadowDistance = 10.0f;
    std::shared_ptr<Shader> SilhouetteShader;
    std::shared_ptr<Shader> shadowProjectorShader;
    std::shared_ptr<Texture> shadowFalloff;
    LayerMask shadowedLayers;
    Handle<SnowboardCharacterDresser> characterDresser;
    Handle<SnowboardBoardDresser> boardDresser;

    Handle<SceneObject> shadowRenderObject;
    std::shared_ptr<RenderTexture> shadowMap;
    int shadowMapResolution = 0;
    Handle<Camera> shadowmapCamera;
    Handle<Projector> shadowProjector;
    std::shared_ptr<Material> shadowProjectorMaterial;
    std::vector<Handle<Renderer>> renderers;  ///< the rider's skinned ones
    std::vector<Handle<Renderer>> dontRender; ///< its others
    bool renderersNeedRefresh = true;
    std::vector<Handle<Renderer>> m_hidden;
};

} // namespace TQ_SnowboardGame
