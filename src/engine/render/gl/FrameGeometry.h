#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Gl.h"

/// The buffers for what a draw list brings along: its dynamic vertices and its instances.
class FrameGeometry {
public:
    FrameGeometry();
    FrameGeometry(const FrameGeometry&) = delete;
    FrameGeometry& operator=(const FrameGeometry&) = delete;
    ~FrameGeometry();

    /// Returns the items to draw: the list's, sorted, with runs of like dynamic items joined into one.
    std::span<const DrawList::Item> Upload(DrawList& list, bool skyFirst);

    void DrawDynamic(const DrawList::Item& item) const;
    GLuint InstanceBuffer() const { return m_instanceBuffer; }

private:
    void AddDynamic(DrawList::Item item, std::span<const std::uint32_t> indices);

    GLuint m_vertexArray = 0;
    GLuint m_vertexBuffer = 0;
    GLuint m_indexBuffer = 0;
    GLuint m_instanceBuffer = 0;
    std::vector<DrawList::Item> m_items;
    std::vector<std::uint32_t> m_indices;
};
