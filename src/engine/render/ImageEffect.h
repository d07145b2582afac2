#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Material;
class RenderTexture;
class Shader;

/// A full-screen pass over the picture of the camera on the same object. Enabled effects run in component order.
class ImageEffect : public Component {
public:
    static void Describe(TypeBuilder<ImageEffect>& type);

    std::shared_ptr<Shader> shader;

    /// Must fill `destination`, by Graphics::Blit. A null destination is the screen.
    virtual void OnPostProcess(const RenderTexture& source, RenderTexture* destination) = 0;

    /// Switches the effect off when it has no shader.
    void OnBegin() override;
    void OnDeactivate() override;

protected:
    /// Made from the shader on first use.
    Material& GetMaterial();

private:
    std::shared_ptr<Material> m_material;
};
