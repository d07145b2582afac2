#include "engine/render/gl/FrameGeometry.h"

#include "engine/render/assets/Mesh.h"

namespace {

using Item = DrawList::Item;

bool DrawAlike(const Item& a, const Item& b) {
    return a.kind == b.kind && a.material == b.material && a.texture == b.texture && a.clip == b.clip &&
           a.sunVisibility == b.sunVisibility;
}

template <class T>
void Stream(GLenum target, GLuint buffer, std::span<T> data) {
    if (data.empty())
        return;
    glBindBuffer(target, buffer);
    glBufferData(target, data.size_bytes(), data.data(), GL_STREAM_DRAW);
}

} // namespace

FrameGeometry::FrameGeometry() {
    glGenVertexArrays(1, &m_vertexArray);
    for (GLuint* buffer : {&m_vertexBuffer, &m_indexBuffer, &m_instanceBuffer})
        glGenBuffers(1, buffer);

    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    PointAttribute(kPosition, 3, GL_FLOAT, sizeof(DynamicVertex), offsetof(DynamicVertex, position));
    PointAttribute(kUv, 2, GL_FLOAT, sizeof(DynamicVertex), offsetof(DynamicVertex, uv));
    PointAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(DynamicVertex), offsetof(DynamicVertex, color));

    glGenVertexArrays(1, &m_copiesArray);
    for (GLuint* buffer : {&m_copiesBuffer, &m_copiesIndexBuffer})
        glGenBuffers(1, buffer);
    glBindVertexArray(m_copiesArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_copiesBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_copiesIndexBuffer);
    constexpr std::size_t kStride = sizeof(CopiedVertex);
    PointAttribute(kPosition, 3, GL_FLOAT, kStride, offsetof(CopiedVertex, position));
    PointAttribute(kNormal, 3, GL_FLOAT, kStride, offsetof(CopiedVertex, normal));
    PointAttribute(kUv, 2, GL_FLOAT, kStride, offsetof(CopiedVertex, uv));
    PointAttribute(kUv2, 2, GL_FLOAT, kStride, offsetof(CopiedVertex, uv2));
    PointAttribute(kColor, 4, GL_UNSIGNED_BYTE, kStride, offsetof(CopiedVertex, color));
    for (GLuint row = 0; row < 3; ++row)
        PointAttribute(kInstanceRow0 + row, 4, GL_FLOAT, kStride,
                       offsetof(CopiedVertex, copy.rows) + row * sizeof(Vector4));
    PointAttribute(kInstanceTint, 4, GL_UNSIGNED_BYTE, kStride, offsetof(CopiedVertex, copy.tint));
}

FrameGeometry::~FrameGeometry() {
    for (const GLuint* array : {&m_vertexArray, &m_copiesArray})
        glDeleteVertexArrays(1, array);
    for (const GLuint* buffer :
         {&m_vertexBuffer, &m_indexBuffer, &m_instanceBuffer, &m_copiesBuffer, &m_copiesIndexBuffer})
        glDeleteBuffers(1, buffer);
}

void FrameGeometry::DrawCopies(const MeshData& mesh, std::span<const InstanceData> copies) {
    m_copiedVertices.clear();
    m_copiedIndices.clear();
    const std::size_t count = mesh.positions.size();
    // What shaders read where a mesh lacks a list, as for any mesh.
    const auto at = [](const auto& list, std::size_t index, auto missing) {
        return list.empty() ? missing : list[index];
    };
    for (const InstanceData& copy : copies) {
        const auto first = static_cast<std::uint32_t>(m_copiedVertices.size());
        for (std::size_t vertex = 0; vertex < count; ++vertex) {
            m_copiedVertices.push_back({mesh.positions[vertex], at(mesh.normals, vertex, kUp),
                                        at(mesh.uvs, vertex, Vector2(0.0f)), at(mesh.uv2s, vertex, Vector2(0.0f)),
                                        at(mesh.colors, vertex, Pixel{255, 255, 255, 255}), copy});
        }
        for (const std::uint32_t index : mesh.indices)
            m_copiedIndices.push_back(first + index);
    }
    glBindVertexArray(m_copiesArray);
    Stream(GL_ARRAY_BUFFER, m_copiesBuffer, std::span(m_copiedVertices));
    Stream(GL_ELEMENT_ARRAY_BUFFER, m_copiesIndexBuffer, std::span(m_copiedIndices));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_copiedIndices.size()), GL_UNSIGNED_INT, nullptr);
}

std::span<const Item> FrameGeometry::Upload(DrawList& list, bool skyFirst) {
    m_items.clear();
    m_indices.clear();
    for (const Item& item : list.Sort(skyFirst)) {
        if (item.mesh)
            m_items.push_back(item);
        else
            AddDynamic(item, list.Indices().subspan(item.first, item.count));
    }

    glBindVertexArray(m_vertexArray);
    Stream(GL_ARRAY_BUFFER, m_vertexBuffer, list.Vertices());
    Stream(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer, std::span(m_indices));
    Stream(GL_ARRAY_BUFFER, m_instanceBuffer, list.Instances());
    return m_items;
}

void FrameGeometry::DrawDynamic(const Item& item) const {
    glBindVertexArray(m_vertexArray);
    glDrawElements(item.kind == Item::Kind::Lines ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(item.count),
                   GL_UNSIGNED_INT, BufferOffset(item.first * sizeof(std::uint32_t)));
}

void FrameGeometry::AddDynamic(Item item, std::span<const std::uint32_t> indices) {
    item.first = static_cast<std::uint32_t>(m_indices.size());
    for (const std::uint32_t index : indices)
        m_indices.push_back(item.firstVertex + index);

    if (!m_items.empty() && DrawAlike(m_items.back(), item))
        m_items.back().count += item.count;
    else
        m_items.push_back(item);
}
