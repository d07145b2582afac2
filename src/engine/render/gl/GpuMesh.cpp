/*
 * Keeps one mesh in a vertex array, with its vertex lists one after another in a single buffer and
 * its indices in a second. Upload records the layout in the vertex array, and the draw calls only
 * bind that array and use the index count that Upload stored. DrawInstances adds inputs from a
 * buffer of the caller's, pointing them anew on each call.
 */
#include "engine/render/gl/GpuMesh.h"

#include "engine/render/DrawList.h"
#include "engine/render/assets/Mesh.h"

namespace {

struct VertexList {
    Attribute attribute;
    int components;
    GLenum type;
    std::span<const std::byte> bytes;
};

template <class T>
std::span<const std::byte> BytesOf(const std::vector<T>& list) {
    return std::as_bytes(std::span(list));
}

} // namespace

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertices);
    glGenBuffers(1, &m_indices);
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteBuffers(1, &m_vertices);
    glDeleteBuffers(1, &m_indices);
}

void GpuMesh::Upload(const MeshData& data) {
    const VertexList lists[] = {{kPosition, 3, GL_FLOAT, BytesOf(data.positions)},
                                {kNormal, 3, GL_FLOAT, BytesOf(data.normals)},
                                {kUv, 2, GL_FLOAT, BytesOf(data.uvs)},
                                {kColor, 4, GL_UNSIGNED_BYTE, BytesOf(data.colors)},
                                {kUv2, 2, GL_FLOAT, BytesOf(data.uv2s)}};
    std::size_t size = 0;
    for (const VertexList& list : lists)
        size += list.bytes.size();

    // A count above zero means that an earlier upload filled the mesh, so it is treated as one
    // that keeps changing.
    const GLenum usage = m_indexCount > 0 ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    // Reserves room for all lists without filling it; the loop below copies each into its place.
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, usage);
    std::size_t offset = 0;
    for (const VertexList& list : lists) {
        // An input without data must be switched off, or it would keep pointing where an earlier
        // upload put it. The shader then reads a constant.
        if (list.bytes.empty()) {
            glDisableVertexAttribArray(list.attribute);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, list.bytes.size(), list.bytes.data());
        // A stride of 0 tells OpenGL that the values of this list are tightly packed.
        PointAttribute(list.attribute, list.components, list.type, 0, offset);
        offset += list.bytes.size();
    }

    // The vertex array remembers this binding, so it must be bound by now; Draw relies on it for
    // the indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, BytesOf(data.indices).size(), data.indices.data(), usage);
    m_indexCount = static_cast<GLsizei>(data.indices.size());
}

void GpuMesh::Draw() const {
    glBindVertexArray(m_vertexArray);
    glDrawElements(GL_TRIANGLES, m_indexCount, GL_UNSIGNED_INT, nullptr);
}

void GpuMesh::DrawInstances(GLuint buffer, std::size_t first, std::size_t count) const {
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The instanced draw call always counts from instance 0, so the first record is chosen by
    // moving the start of the inputs.
    const std::size_t start = first * sizeof(InstanceData);
    for (GLuint row = 0; row < 3; ++row)
        PointAttribute(kInstanceRow0 + row, 4, GL_FLOAT, sizeof(InstanceData), start + row * sizeof(Vector4));
    PointAttribute(kInstanceTint, 4, GL_UNSIGNED_BYTE, sizeof(InstanceData), start + offsetof(InstanceData, tint));
    // With a divisor of 1 an input moves on once per copy instead of once per vertex.
    for (GLuint attribute = kInstanceRow0; attribute <= kInstanceTint; ++attribute)
        glVertexAttribDivisor(attribute, 1);
    glDrawElementsInstanced(GL_TRIANGLES, m_indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
}
