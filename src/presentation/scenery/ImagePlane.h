#pragma once

#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "gamedata/Namespace.h"

class RenderTexture;
class Shader;

namespace TQ_SnowboardGame {

/// Shows a texture of reduced resolution over the whole view of an orthographic camera of size 10.
class ImagePlane : public Component {
public:
    static void Describe(TypeBuilder<ImagePlane>& type);

    /// Of the plane activated last; null once a plane has been deactivated.
    static inline std::shared_ptr<RenderTexture> ImageTexture;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(ImageTexture);

    std::shared_ptr<Shader> renderShader;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    std::shared_ptr<RenderTexture> imageTexture;
};

} // namespace TQ_SnowboardGame
