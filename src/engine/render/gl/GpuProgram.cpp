/*
 * Compiles and links a shader for one set of keywords, then lists its active uniforms and sorts
 * them by name and type. Samplers get fixed texture units, a few known names get members of their
 * own, and the remaining floats and vectors go into a list that SetValues fills from the material
 * or the global values. Uniform values belong to the OpenGL program and outlast a switch to
 * another one, which is why each is remembered here and sent only when it differs.
 */
#include "engine/render/gl/GpuProgram.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/assets/Shader.h"

namespace {

// In bytes, with the closing zero; OpenGL cuts a longer report short.
constexpr GLsizei kLongestReport = 4096;

void ReportFailure(const Shader& shader, const char* report) {
    Log::Error("The shader {} does not compile. Its files, counted from 0: {}\n{}", shader.Files().front(),
               Join(shader.Files(), ", "), Trim(report));
}

bool AttachStage(GLuint program, const Shader& shader, ShaderStage stage, KeywordSet keywords) {
    const std::string source = shader.Source(stage, keywords);
    const char* text = source.c_str();
    const GLuint object = glCreateShader(stage == ShaderStage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
    glShaderSource(object, 1, &text, nullptr);
    glCompileShader(object);

    GLint compiled = GL_FALSE;
    glGetShaderiv(object, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char report[kLongestReport] = {};
        glGetShaderInfoLog(object, kLongestReport, nullptr, report);
        ReportFailure(shader, report);
    }
    glAttachShader(program, object);
    // Only marks the object for deletion: it lives on while attached and goes away with the
    // program, also after a failed compilation.
    glDeleteShader(object);
    return compiled;
}

bool Link(GLuint program, const Shader& shader) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char report[kLongestReport] = {};
        glGetProgramInfoLog(program, kLongestReport, nullptr, report);
        ReportFailure(shader, report);
    }
    return linked;
}

bool IsMadeOfFloats(GLenum type) {
    return type == GL_FLOAT || type == GL_FLOAT_VEC2 || type == GL_FLOAT_VEC3 || type == GL_FLOAT_VEC4;
}

} // namespace

GpuProgram::GpuProgram(const Shader& shader, KeywordSet keywords) : m_program(glCreateProgram()) {
    // Stops at the first failure, so a broken vertex stage is reported without a second complaint
    // from linking.
    m_valid = AttachStage(m_program, shader, ShaderStage::Vertex, keywords) &&
              AttachStage(m_program, shader, ShaderStage::Fragment, keywords) && Link(m_program, shader);
    if (m_valid)
        FindUniforms(shader);
}

GpuProgram::~GpuProgram() {
    glDeleteProgram(m_program);
}

void GpuProgram::SetValues(const ShaderValues& material, const ShaderValues& global) {
    for (auto& [name, uniform] : m_values) {
        // The material's value goes before the global one. The lookup runs for each uniform of the
        // program, so values that the shader does not use cost nothing here.
        const ShaderValues::Value* own = material.Find(name);
        uniform.Set(own ? own->vector : global.GetVector(name));
    }
}

void GpuProgram::SetObject(const Matrix4& objectToWorld, float sunVisibility) {
    m_objectToWorld.Set(objectToWorld);
    // Set sends as many components as the uniform's type has, so a plain float takes just the
    // first.
    m_sunVisibility.Set({sunVisibility, 0.0f, 0.0f, 0.0f});
}

void GpuProgram::FindUniforms(const Shader& shader) {
    // glUniform1i below acts on the program in use, so this one has to be current first.
    Use();
    GLint count = 0;
    glGetProgramiv(m_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char text[128] = {};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(m_program, index, sizeof(text), nullptr, &elements, &type, text);
        const std::string_view name = text;
        const GLint location = glGetUniformLocation(m_program, text);

        if (name == "_WorldToClip") {
            m_worldToClip.location = location;
        } else if (name == "_ObjectToWorld") {
            m_objectToWorld.location = location;
        } else if (name == "_SunVisibility") {
            m_sunVisibility = {location, type};
        } else if (name == "_TexelSize") {
            m_texelSize = {location, type};
        } else if (type == GL_SAMPLER_2D && elements == 1) {
            // The unit is the sampler's place in the list, so it must be set before the name is
            // added: the third sampler finds two entries and reads unit 2.
            glUniform1i(location, static_cast<GLint>(m_samplers.size()));
            m_samplers.emplace_back(name);
        } else if (IsMadeOfFloats(type) && elements == 1) {
            m_values.emplace_back(name, VectorUniform{location, type});
        } else {
            Log::Error("The shader {} has a uniform of a kind that nothing can set: {}", shader.Files().front(), name);
        }
    }
}

void GpuProgram::VectorUniform::Set(const Vector4& newValue) {
    // The location stays -1 when the shader has no such active uniform, which makes the setters
    // harmless to call for every shader.
    if (location < 0 || value == newValue)
        return;
    value = newValue;
    switch (type) {
    // The components lie next to each other in memory, so the address of x serves for all four
    // sizes.
    case GL_FLOAT: glUniform1fv(location, 1, &value.x); break;
    case GL_FLOAT_VEC2: glUniform2fv(location, 1, &value.x); break;
    case GL_FLOAT_VEC3: glUniform3fv(location, 1, &value.x); break;
    default: glUniform4fv(location, 1, &value.x); break;
    }
}

void GpuProgram::MatrixUniform::Set(const Matrix4& newValue) {
    // The remembered matrix starts as all zeros, as uniforms do after linking, so skipping an
    // equal first value is correct.
    if (location < 0 || value == newValue)
        return;
    value = newValue;
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}
