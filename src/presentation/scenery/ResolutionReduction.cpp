/*
 * Below full screen percentage, activation clones the plane and points the camera at its texture,
 * and deactivation undoes both. At full percentage the component switches itself off.
 */
#include "presentation/scenery/ResolutionReduction.h"

#include "engine/render/Camera.h"
#include "framework/quality/TQQualitySettings.h"
#include "presentation/scenery/ImagePlane.h"

namespace TQ_SnowboardGame {

void ResolutionReduction::Describe(TypeBuilder<ResolutionReduction>& type) {
    type.Name("TQ_SnowboardGame.ResolutionReduction").Base<Component>();
    type.Field("renderPlaneTemplate", &ResolutionReduction::renderPlaneTemplate);
}

void ResolutionReduction::OnActivate() {
    if (TQQualitySettings::screenPercentage >= 1.0f) {
        SetEnabled(false);
        return;
    }
    Camera* camera = GetComponent<Camera>();
    if (!camera || !renderPlaneTemplate)
        return;
    // Has to precede the read of ImageTexture below, because the plane publishes its texture when
    // it is activated.
    m_plane = &renderPlaneTemplate->Clone();
    renderCamera = camera;
    renderCamera->targetTexture = ImagePlane::ImageTexture;
}

void ResolutionReduction::OnDeactivate() {
    if (m_plane)
        m_plane->Destroy();
    // Without a target texture the camera draws to the screen again. The handle is empty if
    // activation stopped early.
    if (renderCamera)
        renderCamera->targetTexture.reset();
}

} // namespace TQ_SnowboardGame
