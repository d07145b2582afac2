#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlState.h"

class FrameGeometry;
class GpuMesh;
class GpuObject;
class GpuProgram;
class GpuTexture;
class Shader;
struct GpuCopy;
struct MipSampling;

/// Carries out draw lists with OpenGL, uploading assets as they are met. It needs a current context all its life.
///
/// A render texture is drawn upside down by OpenGL's reckoning, so that its first row is its top like any other
/// texture's.
class Device {
public:
    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    /// Null without a window.
    static Device* Current() { return s_current; }

    const GpuFacts& Facts() const { return m_facts; }

    /// Null is the screen.
    void SetTarget(const RenderTexture* target);
    /// Clears depth, and colour too when one is given.
    void Clear(std::optional<Color> color);
    void Draw(DrawList& list, const Shader* replacement = nullptr);
    /// Leaves `target` as the target.
    Image Read(const RenderTexture* target);
    void WaitUntilDrawn();

    /// Frees what no asset needs any more, and what has long gone undrawn while its asset can give it again; returns
    /// what was drawn since the last call.
    RenderStats EndFrame();

private:
    struct Resident {
        std::weak_ptr<GpuObject*> link;
        std::unique_ptr<GpuObject> object;
    };
    /// The parts of an item that decide the program and its values.
    struct Look {
        const Material* material = nullptr;
        const Texture* texture = nullptr;
        bool instanced = false;

        bool operator==(const Look&) const = default;
    };

    template <class T>
    T& ObjectFor(GpuCopy& copy);
    GpuMesh& Prepare(const Mesh& mesh);
    GpuTexture& Prepare(const Texture& texture);
    GpuProgram& Prepare(const Shader& shader, const Material& material, bool instanced);
    void ResolveTarget();

    /// Null when the shader is broken.
    GpuProgram* ApplyLook(const Look& look, const Shader* replacement, const Matrix4& worldToClip);
    void BindTextures(GpuProgram& program, const Look& look);
    MipSampling CurrentMipSampling() const;
    void DrawItem(const DrawList& list, const DrawList::Item& item, GpuProgram& program);
    void Count(int triangles);
    void Flush();

    static inline Device* s_current = nullptr;

    GpuFacts m_facts;
    float m_maxAnisotropy = 0.0f;
    GlState m_state;
    std::unique_ptr<FrameGeometry> m_geometry;
    std::vector<Resident> m_residents;
    std::shared_ptr<Material> m_plainMaterial;

    const GpuTexture* m_target = nullptr;
    int m_targetWidth = 0;
    int m_targetHeight = 0;
    RenderStats m_stats;
    int m_unflushedTriangles = 0;
    std::uint64_t m_frame = 1;
    std::uint64_t m_sweptFrame = 0;
};
