#pragma once

#include <span>
#include <vector>

#include "engine/render/assets/ShaderValues.h"
#include "engine/render/gl/Gl.h"

class Shader;

/// One shader compiled with one set of keywords. It remembers its uniforms, so that only changes reach the driver.
/// The setters need the program to be in use.
class GpuProgram {
public:
    /// Logs what the compiler complains of; the program is then not valid.
    GpuProgram(const Shader& shader, KeywordSet keywords);
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;
    ~GpuProgram();

    bool IsValid() const { return m_valid; }
    void Use() const { glUseProgram(m_program); }

    /// Each reads the texture unit of its place in the list.
    std::span<const ShaderName> Samplers() const { return m_samplers; }

    /// Gives every uniform of floats the material's value, or else the global one.
    void SetValues(const ShaderValues& material, const ShaderValues& global);
    void SetWorldToClip(const Matrix4& matrix) { m_worldToClip.Set(matrix); }
    void SetObject(const Matrix4& objectToWorld, float sunVisibility);
    void SetTexelSize(Vector2 size) { m_texelSize.Set({size, 0.0f, 0.0f}); }

private:
    struct VectorUniform {
        GLint location = -1;
        GLenum type = GL_FLOAT;
        Vector4 value;

        void Set(const Vector4& newValue);
    };
    struct MatrixUniform {
        GLint location = -1;
        Matrix4 value{0.0f};

        void Set(const Matrix4& newValue);
    };

    void FindUniforms(const Shader& shader);

    GLuint m_program = 0;
    bool m_valid = false;
    std::vector<ShaderName> m_samplers;
    std::vector<std::pair<ShaderName, VectorUniform>> m_values;
    MatrixUniform m_worldToClip;
    MatrixUniform m_objectToWorld;
    VectorUniform m_sunVisibility;
    VectorUniform m_texelSize;
};
