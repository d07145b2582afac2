#include "engine/render/gl/FrameGeometry.h"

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
}

FrameGeometry::~FrameGeometry() {
    glDeleteVertexArrays(1, &m_vertexArray);
    for (const GLuint* buffer : {&m_vertexBuffer, &m_indexBuffer, &m_instanceBuffer})
        glDeleteBuffers(1, buffer);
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
