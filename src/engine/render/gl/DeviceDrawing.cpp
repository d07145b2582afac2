#include "engine/core/Resources.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/FrameGeometry.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuProgram.h"
#include "engine/render/gl/GpuTexture.h"

namespace {

using Item = DrawList::Item;

/// A software renderer sets triangles up on the calling thread and shades them on others, but only once they are
/// flushed. Flushing this often lets the two overlap, which takes a quarter off the frame. The sky is drawn first
/// there and flushed on its own, so that its many pixels are shaded while the world is still being set up.
constexpr int kTrianglesPerFlush = 8000;

constexpr float kMostAnisotropy = 8.0f;

const ShaderName kMainTexture = "_MainTex";
const Matrix4 kUpsideDown = glm::scale(Matrix4(1.0f), {1.0f, -1.0f, 1.0f});

const Texture& FindTexture(ShaderName name, const Material& material) {
    for (const ShaderValues::Value* value : {material.Find(name), ShaderValues::Global().Find(name)}) {
        if (value && value->texture)
            return *value->texture;
    }
    return Texture::White();
}

} // namespace

void Device::Draw(DrawList& list, const Shader* replacement) {
    if (!m_plainMaterial)
        m_plainMaterial = Resources::Require<Material>("Materials/Sprite");
    const Matrix4 worldToClip = m_target ? kUpsideDown * list.GetView().worldToClip : list.GetView().worldToClip;

    Look applied;
    GpuProgram* program = nullptr;
    bool wasSky = false;
    for (const Item& item : m_geometry->Upload(list, m_facts.isSoftware)) {
        const bool isSky = item.material && item.material->state.queue == RenderQueue::Sky;
        if (wasSky && !isSky && m_facts.isSoftware)
            Flush();
        wasSky = isSky;
        const Look look{item.material ? item.material : m_plainMaterial.get(), item.texture,
                        item.kind == Item::Kind::Instances};
        if (look != applied) {
            program = ApplyLook(look, replacement, worldToClip);
            applied = look;
        }
        if (program)
            DrawItem(list, item, *program);
    }
}

GpuProgram* Device::ApplyLook(const Look& look, const Shader* replacement, const Matrix4& worldToClip) {
    const Material& material = *look.material;
    GpuProgram& program = Prepare(replacement ? *replacement : material.GetShader(), material, look.instanced);
    if (!program.IsValid())
        return nullptr;

    program.Use();
    program.SetWorldToClip(worldToClip);
    program.SetValues(material, ShaderValues::Global());
    BindTextures(program, look);
    m_state.Apply(replacement ? replacement->State() : material.state);
    return &program;
}

void Device::BindTextures(GpuProgram& program, const Look& look) {
    GLenum unit = GL_TEXTURE0;
    for (const ShaderName name : program.Samplers()) {
        const bool isMain = name == kMainTexture;
        const Texture& texture = isMain && look.texture ? *look.texture : FindTexture(name, *look.material);
        glActiveTexture(unit++);
        Prepare(texture).Bind(CurrentMipSampling());
        if (isMain)
            program.SetTexelSize(1.0f / Vector2(texture.Width(), texture.Height()));
    }
}

MipSampling Device::CurrentMipSampling() const {
    const RenderQuality& quality = RenderQuality::Current();
    return {.droppedLevels = std::max(quality.droppedMipLevels, 0),
            .blendLevels = !m_facts.isSoftware,
            .anisotropy = std::min(m_maxAnisotropy, quality.anisotropicFiltering ? kMostAnisotropy : 1.0f)};
}

void Device::DrawItem(const DrawList& list, const Item& item, GpuProgram& program) {
    std::optional<PixelRect> scissor = item.clip;
    if (scissor && m_target)
        scissor->y = m_targetHeight - scissor->y - scissor->height;
    m_state.SetScissor(scissor);
    m_state.SetMirrored(item.mirrored != (m_target != nullptr));
    program.SetObject(item.kind == Item::Kind::Mesh ? list.Matrices()[item.first] : Matrix4(1.0f), item.sunVisibility);

    switch (item.kind) {
    case Item::Kind::Mesh:
        Prepare(*item.mesh).Draw();
        Count(item.mesh->TriangleCount());
        break;
    case Item::Kind::Instances:
        if (m_facts.isSoftware)
            m_geometry->DrawCopies(item.mesh->Data(), list.Instances().subspan(item.first, item.count));
        else
            Prepare(*item.mesh).DrawInstances(m_geometry->InstanceBuffer(), item.first, item.count);
        Count(item.mesh->TriangleCount() * static_cast<int>(item.count));
        break;
    case Item::Kind::Triangles:
    case Item::Kind::Lines:
        m_geometry->DrawDynamic(item);
        Count(item.kind == Item::Kind::Lines ? 0 : static_cast<int>(item.count / 3));
        break;
    }
}

void Device::Count(int triangles) {
    ++m_stats.drawCalls;
    m_stats.triangles += triangles;
    m_unflushedTriangles += triangles;
    if (m_facts.isSoftware && m_unflushedTriangles >= kTrianglesPerFlush)
        Flush();
}

void Device::Flush() {
    glFlush();
    m_unflushedTriangles = 0;
}
