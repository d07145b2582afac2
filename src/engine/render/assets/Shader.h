#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/render/assets/GpuCopy.h"
#include "engine/render/assets/RenderState.h"
#include "engine/render/assets/ShaderValues.h"

enum class ShaderStage { Vertex, Fragment };

/// Both stages of a GLSL program in one text (docs/rendering.md gives the format). It is compiled when first drawn
/// with, once for each combination of the keywords that it tests.
class Shader : public Asset {
public:
    /// Throws ContentError for a missing include or a bad pragma.
    Shader(std::string name, std::string_view source);

    static std::shared_ptr<Shader> Load(const std::string& path);
    /// The resource "Shaders/" + name. Throws ContentError when there is none.
    static std::shared_ptr<Shader> Find(std::string_view name);

    /// What its pragmas ask for; materials start from it.
    const RenderState& State() const { return m_state; }
    /// The keywords that make a difference to it.
    KeywordSet Keywords() const { return m_keywordSet; }
    /// Complete GLSL ES 3.00.
    std::string Source(ShaderStage stage, KeywordSet enabled) const;
    /// The shader's own name, then its includes. The compiler's messages count them from 0.
    const std::vector<std::string>& Files() const { return m_files; }

private:
    friend class Device;

    void Read(const std::string& file, std::string_view source);
    void NoteKeywords(std::string_view condition);

    std::string m_text;
    std::vector<std::string> m_files;
    std::vector<std::string> m_keywords;
    KeywordSet m_keywordSet = 0;
    RenderState m_state;
    mutable GpuCopy m_gpu;
};
