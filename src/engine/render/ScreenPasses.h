#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

class ImageEffect;
class RenderTexture;

/// The full-screen passes between what a camera draws and its target: render scale, edge smoothing and image effects.
class ScreenPasses {
public:
    /// Where the camera has to draw: its own target when no pass follows. Null is the screen.
    RenderTexture* Begin(const Camera& camera);
    /// Takes the picture from there to the camera's target.
    void Finish(const Camera& camera);

    void Blit(const Texture& source, RenderTexture* destination, const Material* material);

private:
    void DrawPass(const Texture& source, RenderTexture* destination, const Material& material);
    /// A texture of the picture's size that is not `inUse`.
    RenderTexture& Spare(const Texture& inUse);
    const Material& PassMaterial(std::shared_ptr<Material>& material, std::string_view shader);

    std::vector<Handle<ImageEffect>> m_effects;
    bool m_indirect = false;
    bool m_smoothEdges = false;
    std::shared_ptr<RenderTexture> m_picture;
    std::array<std::shared_ptr<RenderTexture>, 2> m_spares;
    std::shared_ptr<Material> m_copyMaterial;
    std::shared_ptr<Material> m_smoothMaterial;
    DrawList m_list;
};
