/*
 * Compiles a program for each keyword set on first request and keeps it for later ones.
 */
#pragma once

#include <map>

#include "engine/render/assets/Shader.h"
#include "engine/render/gl/GpuObject.h"
#include "engine/render/gl/GpuProgram.h"

/// The programs made so far from one shader.
class GpuShader : public GpuObject {
public:
    GpuProgram& Variant(const Shader& shader, KeywordSet enabled) {
        // Keywords foreign to the shader are dropped, so sets that differ only in those share a
        // program.
        const KeywordSet keywords = enabled & shader.Keywords();
        // Failed programs are kept too, so they are not compiled again at each request.
        return m_variants.try_emplace(keywords, shader, keywords).first->second;
    }

private:
    std::map<KeywordSet, GpuProgram> m_variants;
};
