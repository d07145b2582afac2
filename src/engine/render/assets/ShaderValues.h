#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

class Texture;

/// A uniform's name, turned into a small number. Keep one in a static where a value is set every frame.
class ShaderName {
public:
    ShaderName(std::string_view name);
    ShaderName(const char* name) : ShaderName(std::string_view(name)) {}

    int Id() const { return m_id; }

    bool operator==(const ShaderName&) const = default;

private:
    int m_id;
};

/// One bit for each keyword: a name that shaders test with #ifdef.
using KeywordSet = std::uint64_t;

/// Named values and keywords for shaders. A uniform takes its material's value, else the global one, else zero
/// (white for a texture). A keyword is on when either enables it.
class ShaderValues {
public:
    struct Value {
        ShaderName name;
        Vector4 vector; ///< a float is its x, a colour its rgba
        std::shared_ptr<Texture> texture;
    };

    /// The values that all shaders share.
    static ShaderValues& Global();
    static KeywordSet KeywordBit(std::string_view keyword);

    void SetFloat(ShaderName name, float value);
    void SetVector(ShaderName name, const Vector4& value);
    void SetColor(ShaderName name, const Color& value);
    void SetTexture(ShaderName name, std::shared_ptr<Texture> texture);

    /// Zero or null when unset.
    float GetFloat(ShaderName name) const;
    Vector4 GetVector(ShaderName name) const;
    Color GetColor(ShaderName name) const;
    std::shared_ptr<Texture> GetTexture(ShaderName name) const;
    const Value* Find(ShaderName name) const;

    void SetKeyword(std::string_view keyword, bool enabled);
    bool HasKeyword(std::string_view keyword) const;
    KeywordSet Keywords() const { return m_keywords; }

private:
    Value& Entry(ShaderName name);

    std::vector<Value> m_values;
    KeywordSet m_keywords = 0;
};
