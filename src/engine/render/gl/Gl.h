#pragma once

#include <cstddef>

#include <GLES3/gl3.h>
// Needs the types of the header above.
#include <GLES2/gl2ext.h>

/// The vertex inputs, as content/Shaders/Include/Common.glsl numbers them.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kUv2, kInstanceRow0, kInstanceTint = kInstanceRow0 + 3 };

/// A place in the bound buffer, in the form that OpenGL takes it.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Feeds an input from the bound array buffer: floats, or bytes that read as 0..1.
inline void PointAttribute(GLuint attribute, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
}
