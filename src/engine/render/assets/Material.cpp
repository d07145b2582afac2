/*
 * Builds materials from JSON on top of what their shader asks for. FromJson reads the shader
 * first, wherever it stands in the text, because the constructor copies the shader's render state
 * and the "state" section then changes that copy. The other sections fill the values and keywords
 * that come from ShaderValues.
 */
#include "engine/render/assets/Material.h"

#include "engine/core/Reflection.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/assets/Texture.h"

namespace {

const ShaderName kMainTexture = "_MainTex";

void ReadValue(Material& material, ShaderName name, const Json& json) {
    if (json.IsNumber()) {
        material.SetFloat(name, json.AsFloat());
    } else if (json.IsArray()) {
        const Json::Array& numbers = json.Items();
        if (numbers.size() > 4)
            throw ContentError("expected at most four numbers");
        // Numbers left out keep these defaults, so [1, 0, 0] becomes (1, 0, 0, 1).
        Vector4 vector(0.0f, 0.0f, 0.0f, 1.0f);
        for (std::size_t i = 0; i < numbers.size(); ++i)
            vector[static_cast<int>(i)] = numbers[i].AsFloat();
        material.SetVector(name, vector);
    } else if (json.IsString() && json.AsString().starts_with('#')) {
        material.SetColor(name, json.AsColor());
    } else {
        // Whatever is neither a number, a list nor a string starting with '#' is taken for a
        // texture.
        material.SetTexture(name, Resources::Read<Texture>(json));
    }
}

void ReadSection(Material& material, std::string_view section, const Json& json) {
    if (section == "keywords") {
        for (const Json& keyword : json.Items())
            material.SetKeyword(keyword.AsString(), true);
    } else if (section == "state") {
        // RenderState::Set takes words, so a JSON true is dumped to "true", while a string is
        // passed without its quotes. A "blend" that comes after "depthWrite" or "queue" overwrites
        // them.
        for (const auto& [name, value] : json.Entries())
            material.state.Set(name, value.IsString() ? value.AsString() : value.Dump());
    } else if (section == "values") {
        for (const Json::Member& value : json.Entries())
            AtPlace(value.first, [&] { ReadValue(material, ShaderName(value.first), value.second); });
    } else if (section != "shader") {
        // "shader" is let through above because FromJson has already read it.
        throw ContentError("a material has no such field");
    }
}

} // namespace

Material::Material(std::shared_ptr<Shader> shader) : m_shader(std::move(shader)) {
    if (!m_shader)
        throw ContentError("a material needs a shader");
    // A copy, so changing this material's state leaves the shader and its other materials alone.
    state = m_shader->State();
}

std::shared_ptr<Material> Material::FromJson(const Json& json) {
    auto material = std::make_shared<Material>(Resources::Read<Shader>(json["shader"]));
    for (const Json::Member& section : json.Entries())
        AtPlace(section.first, [&] { ReadSection(*material, section.first, section.second); });
    return material;
}

std::shared_ptr<Material> Material::Clone() const {
    // The clone has its own state but points to the same shader.
    return std::make_shared<Material>(*this);
}

std::shared_ptr<Texture> Material::MainTexture() const {
    return GetTexture(kMainTexture);
}

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    SetTexture(kMainTexture, std::move(texture));
}
