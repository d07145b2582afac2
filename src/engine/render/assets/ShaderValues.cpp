#include "engine/render/assets/ShaderValues.h"

#include <limits>
#include <map>
#include <mutex>

#include "engine/core/Asset.h"
#include "engine/core/Statics.h"

namespace {

/// Numbers names in the order in which they are first seen. Loading threads use it too.
class NameTable {
public:
    int IdOf(std::string_view name) {
        const std::scoped_lock lock(m_mutex);
        auto found = m_ids.find(name);
        if (found == m_ids.end())
            found = m_ids.emplace(name, static_cast<int>(m_ids.size())).first;
        return found->second;
    }

private:
    std::mutex m_mutex;
    std::map<std::string, int, std::less<>> m_ids;
};

/// A scene that sets up no light is still seen.
ShaderValues StartingGlobals() {
    ShaderValues values;
    values.SetColor("_Color", kWhite);
    values.SetVector("_SunDirection", {0.4f, -0.8f, 0.45f, 0.0f});
    values.SetColor("_SunColor", {0.6f, 0.58f, 0.52f});
    values.SetColor("_AmbientColor", {0.5f, 0.55f, 0.65f});
    values.SetColor("_BounceColor", {0.5f, 0.52f, 0.56f});
    return values;
}

} // namespace

ShaderName::ShaderName(std::string_view name) {
    static NameTable names;
    m_id = names.IdOf(name);
}

ShaderValues& ShaderValues::Global() {
    static ShaderValues values = StartingGlobals();
    return values;
}

namespace {
const bool s_restoredOnReset = Statics::OnReset([] { ShaderValues::Global() = StartingGlobals(); });
} // namespace

KeywordSet ShaderValues::KeywordBit(std::string_view keyword) {
    static NameTable keywords;
    const int id = keywords.IdOf(keyword);
    if (id >= std::numeric_limits<KeywordSet>::digits)
        throw ContentError("there are too many shader keywords to add " + std::string(keyword));
    return KeywordSet{1} << id;
}

void ShaderValues::SetFloat(ShaderName name, float value) {
    SetVector(name, {value, 0.0f, 0.0f, 0.0f});
}

void ShaderValues::SetVector(ShaderName name, const Vector4& value) {
    Entry(name).vector = value;
}

void ShaderValues::SetColor(ShaderName name, const Color& value) {
    SetVector(name, value.Rgba());
}

void ShaderValues::SetTexture(ShaderName name, std::shared_ptr<Texture> texture) {
    Entry(name).texture = std::move(texture);
}

float ShaderValues::GetFloat(ShaderName name) const {
    return GetVector(name).x;
}

Vector4 ShaderValues::GetVector(ShaderName name) const {
    const Value* value = Find(name);
    return value ? value->vector : Vector4{};
}

Color ShaderValues::GetColor(ShaderName name) const {
    const Vector4 rgba = GetVector(name);
    return {rgba.r, rgba.g, rgba.b, rgba.a};
}

std::shared_ptr<Texture> ShaderValues::GetTexture(ShaderName name) const {
    const Value* value = Find(name);
    return value ? value->texture : nullptr;
}

const ShaderValues::Value* ShaderValues::Find(ShaderName name) const {
    const auto found = std::ranges::find(m_values, name, &Value::name);
    return found == m_values.end() ? nullptr : &*found;
}

void ShaderValues::SetKeyword(std::string_view keyword, bool enabled) {
    const KeywordSet bit = KeywordBit(keyword);
    m_keywords = enabled ? m_keywords | bit : m_keywords & ~bit;
}

bool ShaderValues::HasKeyword(std::string_view keyword) const {
    return (m_keywords & KeywordBit(keyword)) != 0;
}

ShaderValues::Value& ShaderValues::Entry(ShaderName name) {
    const auto found = std::ranges::find(m_values, name, &Value::name);
    return found == m_values.end() ? m_values.emplace_back(Value{name}) : *found;
}
