#include "engine/render/ScreenPasses.h"

#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/RenderTexture.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/gl/Device.h"

namespace {

constexpr float kSmallestScale = 0.1f;

/// A camera that lays its picture over an earlier one has to draw straight onto it.
bool DrawsTheWorld(const Camera& camera) {
    return !camera.orthographic && !camera.targetTexture && camera.clear == CameraClear::Color;
}

RenderTexture& Fit(std::shared_ptr<RenderTexture>& texture, int width, int height, bool hasDepth, int samples) {
    if (!texture || texture->Width() != width || texture->Height() != height || texture->Samples() != samples)
        texture = std::make_shared<RenderTexture>(width, height, hasDepth, samples);
    return *texture;
}

} // namespace

RenderTexture* ScreenPasses::Begin(const Camera& camera) {
    m_effects.clear();
    for (const auto& component : camera.GetObject().Components()) {
        auto* effect = dynamic_cast<ImageEffect*>(component.get());
        if (effect && effect->IsActive())
            m_effects.push_back(effect);
    }

    const RenderQuality& quality = RenderQuality::Current();
    const bool world = DrawsTheWorld(camera);
    const float scale = world ? Clamp(quality.renderScale, kSmallestScale, 1.0f) : 1.0f;
    const int samples = world && !Device::Current()->Facts().isSoftware ? quality.antiAliasingSamples : 0;
    m_smoothEdges = world && quality.smoothEdges && samples == 0;
    m_indirect = scale < 1.0f || samples > 0 || m_smoothEdges || !m_effects.empty();
    if (!m_indirect)
        return camera.targetTexture.get();
    return &Fit(m_picture, CeilToInt(camera.PixelWidth() * scale), CeilToInt(camera.PixelHeight() * scale), true,
                samples);
}

void ScreenPasses::Finish(const Camera& camera) {
    if (!m_indirect)
        return;
    RenderTexture* const target = camera.targetTexture.get();
    const Material* smoothing = m_smoothEdges ? &PassMaterial(m_smoothMaterial, "SmoothEdges") : nullptr;
    if (m_effects.empty()) {
        Blit(*m_picture, target, smoothing);
        return;
    }

    RenderTexture* source = m_picture.get();
    if (smoothing) {
        source = &Spare(*m_picture);
        Blit(*m_picture, source, smoothing);
    }
    for (std::size_t i = 0; i < m_effects.size(); ++i) {
        RenderTexture* destination = i + 1 == m_effects.size() ? target : &Spare(*source);
        Log::Guard([&] { m_effects[i]->OnPostProcess(*source, destination); });
        source = destination;
    }
}

void ScreenPasses::Blit(const Texture& source, RenderTexture* destination, const Material* material) {
    // One triangle that covers the target: two would shade the pixels along their shared edge twice.
    static constexpr std::uint16_t kIndices[] = {0, 1, 2};
    m_list.Begin(View{});
    const DynamicDraw draw{material ? material : &PassMaterial(m_copyMaterial, "Copy"), &source};
    const std::span<DynamicVertex> corners = m_list.AddTriangles(draw, 3, kIndices);
    corners[0] = {{-1.0f, 1.0f, 0.0f}, {0.0f, 0.0f}};
    corners[1] = {{3.0f, 1.0f, 0.0f}, {2.0f, 0.0f}};
    corners[2] = {{-1.0f, -3.0f, 0.0f}, {0.0f, 2.0f}};

    Device& device = *Device::Current();
    device.SetTarget(destination);
    device.Draw(m_list);
}

RenderTexture& ScreenPasses::Spare(const RenderTexture& inUse) {
    return Fit(m_spares[m_spares[0].get() == &inUse ? 1 : 0], m_picture->Width(), m_picture->Height(), false, 0);
}

const Material& ScreenPasses::PassMaterial(std::shared_ptr<Material>& material, std::string_view shader) {
    if (!material)
        material = std::make_shared<Material>(Shader::Find(shader));
    return *material;
}
