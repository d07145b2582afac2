#pragma once

#include "engine/core/Asset.h"
#include "engine/render/assets/RenderState.h"
#include "engine/render/assets/ShaderValues.h"

class Json;
class Shader;

/// A shader with its values, keywords and state. A loaded material is shared: Clone it before changing it.
///
/// As a resource it is JSON, in which only "shader" is required:
///     {"shader": "Shaders/Lit", "keywords": ["TEXTURED"], "state": {"cull": "None"},
///      "values": {"_MainTex": "Textures/Net", "_Color": "#FF6A1F", "_Gloss": 0.5, "_Sway": [1, 0, 0]}}
class Material : public Asset, public ShaderValues {
public:
    /// Throws ContentError without a shader.
    explicit Material(std::shared_ptr<Shader> shader);

    static std::shared_ptr<Material> FromJson(const Json& json);

    std::shared_ptr<Material> Clone() const;

    const Shader& GetShader() const { return *m_shader; }

    /// "_MainTex".
    std::shared_ptr<Texture> MainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> texture);

    RenderState state;

private:
    std::shared_ptr<Shader> m_shader;
};
