/*
 * Declares a mesh in OpenGL buffers that can be uploaded repeatedly and drawn singly or in
 * instances.
 */
#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GpuObject.h"

struct MeshData;

class GpuMesh : public GpuObject {
public:
    GpuMesh();
    ~GpuMesh() override;

    void Upload(const MeshData& data);

    void Draw() const;
    /// Takes InstanceData from `buffer`, starting with the record `first`.
    void DrawInstances(GLuint buffer, std::size_t first, std::size_t count) const;

private:
    GLuint m_vertexArray = 0;
    GLuint m_vertices = 0;
    GLuint m_indices = 0;
    // Zero until indices are uploaded; Upload also reads it to tell a refill from a first fill.
    GLsizei m_indexCount = 0;
};
