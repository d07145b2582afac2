/*
 * Activation creates a texture scaled by the screen percentage, publishes it in the shared static
 * for a camera to draw into, and shows it on this object's own renderer.
 */
#include "presentation/scenery/ImagePlane.h"

#include "engine/core/Screen.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/RenderTexture.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/renderers/Renderer.h"
#include "framework/quality/TQQualitySettings.h"

namespace TQ_SnowboardGame {

namespace {

// Twice the camera's size of 10, since an orthographic size measures half the view's height.
constexpr float kViewHeight = 20.0f;

} // namespace

void ImagePlane::Describe(TypeBuilder<ImagePlane>& type) {
    type.Name("TQ_SnowboardGame.ImagePlane").Base<Component>();
    type.Field("renderShader", &ImagePlane::renderShader);
}

void ImagePlane::OnActivate() {
    if (!renderShader)
        renderShader = Shader::Find("Velmor/TQ_Basic");
    // Fractions of a pixel are cut off. A 1920 by 1080 screen at 0.75 gives 1440 by 810.
    const glm::ivec2 size(Screen::Size() * TQQualitySettings::screenPercentage);
    imageTexture = std::make_shared<RenderTexture>(size.x, size.y);
    ImageTexture = imageTexture;

    if (Renderer* renderer = GetComponent<Renderer>()) {
        renderer->material = std::make_shared<Material>(renderShader);
        renderer->material->SetMainTexture(imageTexture);
    }
    // At 16:9 the plane is about 35.6 wide and 20 high.
    GetTransform().SetLocalScale({kViewHeight * Screen::Aspect(), kViewHeight, 0.0f});
}

void ImagePlane::OnDeactivate() {
    ImageTexture.reset();
    imageTexture.reset();
}

} // namespace TQ_SnowboardGame
