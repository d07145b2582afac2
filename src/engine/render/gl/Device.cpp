#include "engine/render/gl/Device.h"

#include <utility>

#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/assets/RenderTexture.h"
#include "engine/render/gl/FrameGeometry.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuShader.h"
#include "engine/render/gl/GpuTexture.h"

namespace {

std::string DriverText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

GpuFacts AskDriver() {
    GpuFacts facts{DriverText(GL_RENDERER), DriverText(GL_VENDOR), DriverText(GL_VERSION)};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &facts.maxRenderTargets);
    const std::string name = ToLower(facts.renderer);
    facts.isSoftware = Contains(name, "llvmpipe") || Contains(name, "softpipe") || Contains(name, "software");
    return facts;
}

void FlipAndMakeOpaque(Image& image) {
    for (int top = 0, bottom = image.Height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&image.At(0, top), &image.At(0, top) + image.Width(), &image.At(0, bottom));
    for (Pixel& pixel : image.Pixels())
        pixel.a = 255;
}

} // namespace

Device::Device() : m_facts(AskDriver()), m_geometry(std::make_unique<FrameGeometry>()) {
    if (!m_facts.isSoftware && Contains(DriverText(GL_EXTENSIONS), "GL_EXT_texture_filter_anisotropic"))
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &m_maxAnisotropy);
    glDisable(GL_DITHER);
    // What shaders read from a mesh that lacks the list.
    glVertexAttrib3f(kNormal, 0.0f, 1.0f, 0.0f);
    glVertexAttrib4f(kColor, 1.0f, 1.0f, 1.0f, 1.0f);
    s_current = this;
}

Device::~Device() {
    for (const Resident& resident : m_residents) {
        if (const auto link = resident.link.lock())
            *link = nullptr;
    }
    s_current = nullptr;
}

void Device::SetTarget(const RenderTexture* target) {
    ResolveTarget();
    m_target = target ? &Prepare(*target) : nullptr;
    m_targetWidth = target ? target->Width() : Screen::Width();
    m_targetHeight = target ? target->Height() : Screen::Height();
    glBindFramebuffer(GL_FRAMEBUFFER, m_target ? m_target->DrawFramebuffer() : 0);
    glViewport(0, 0, m_targetWidth, m_targetHeight);
}

void Device::Clear(std::optional<Color> color) {
    // Clearing obeys the scissor and the depth mask.
    m_state.SetScissor(std::nullopt);
    m_state.Apply(RenderState{});
    if (color)
        glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

Image Device::Read(const RenderTexture* target) {
    SetTarget(target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_target ? m_target->ReadFramebuffer() : 0);
    Image image(m_targetWidth, m_targetHeight);
    glReadPixels(0, 0, m_targetWidth, m_targetHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    if (!target)
        FlipAndMakeOpaque(image);
    return image;
}

void Device::WaitUntilDrawn() {
    glFinish();
}

RenderStats Device::EndFrame() {
    SetTarget(nullptr);
    // Nine seconds or so: the pictures of the screens just left, not what a level shows now and then.
    constexpr std::uint64_t kFramesUnused = 540;
    std::erase_if(m_residents, [this](const Resident& resident) {
        const std::shared_ptr<GpuObject*> link = resident.link.lock();
        if (link && resident.object->canBeRemade && resident.object->lastUsedFrame + kFramesUnused < m_frame)
            *link = nullptr;
        return !link || !*link;
    });
    ++m_frame;
    m_unflushedTriangles = 0;
    return std::exchange(m_stats, {});
}

template <class T>
T& Device::ObjectFor(GpuCopy& copy) {
    if (!copy.link || !*copy.link) {
        // What was dropped this frame goes first, or a screen made anew would briefly need twice its memory.
        if (std::exchange(m_sweptFrame, m_frame) != m_frame)
            std::erase_if(m_residents, [](const Resident& resident) { return resident.link.expired(); });
        auto object = std::make_unique<T>();
        copy.link = std::make_shared<GpuObject*>(object.get());
        copy.stale = true;
        m_residents.push_back({copy.link, std::move(object)});
    }
    return static_cast<T&>(**copy.link);
}

GpuMesh& Device::Prepare(const Mesh& mesh) {
    GpuMesh& gpu = ObjectFor<GpuMesh>(mesh.m_gpu);
    if (std::exchange(mesh.m_gpu.stale, false))
        gpu.Upload(mesh.Data());
    return gpu;
}

GpuTexture& Device::Prepare(const Texture& texture) {
    GpuTexture& gpu = ObjectFor<GpuTexture>(texture.m_gpu);
    const int endChangedRow = std::exchange(texture.m_endChangedRow, 0);
    const bool stale = std::exchange(texture.m_gpu.stale, false) || (endChangedRow > 0 && gpu.IsMipmapped());
    if (!stale) {
        if (endChangedRow > 0)
            gpu.UploadRows(texture.Pixels(), texture.m_firstChangedRow, endChangedRow);
    } else if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
        gpu.MakeTarget(*target);
        glBindFramebuffer(GL_FRAMEBUFFER, m_target ? m_target->DrawFramebuffer() : 0);
    } else {
        gpu.Upload(texture.Pixels(), texture.Options());
    }
    texture.Uploaded();
    gpu.lastUsedFrame = m_frame;
    gpu.canBeRemade = texture.CanGiveImage();
    return gpu;
}

GpuProgram& Device::Prepare(const Shader& shader, const Material& material, bool instanced) {
    static const KeywordSet kInstanced = ShaderValues::KeywordBit("INSTANCED");
    const KeywordSet keywords = ShaderValues::Global().Keywords() | material.Keywords() | (instanced ? kInstanced : 0);
    return ObjectFor<GpuShader>(shader.m_gpu).Variant(shader, keywords);
}

void Device::ResolveTarget() {
    if (!m_target || m_target->DrawFramebuffer() == m_target->ReadFramebuffer())
        return;
    m_state.SetScissor(std::nullopt);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_target->DrawFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_target->ReadFramebuffer());
    glBlitFramebuffer(0, 0, m_targetWidth, m_targetHeight, 0, 0, m_targetWidth, m_targetHeight, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}
