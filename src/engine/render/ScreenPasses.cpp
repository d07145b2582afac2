/*
 * Redirects a camera into an intermediate picture when its output needs scaling, smoothing or
 * image effects, and then carries that picture to the real target. Begin decides this and records
 * it in m_indirect, m_smoothEdges and m_effects; Finish relies on those, so the two must be called
 * as a pair for the same camera, with its drawing in between. Image effects come back in through
 * Blit, which also smooths edges on the last step to the screen.
 */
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

// Makes a new texture, with none of the old content, only when size or sample count differ. Depth
// is not compared, so one pointer must always be passed the same `hasDepth`: true for m_picture,
// false for the spares.
RenderTexture& Fit(std::shared_ptr<RenderTexture>& texture, int width, int height, bool hasDepth, int samples) {
    if (!texture || texture->Width() != width || texture->Height() != height || texture->Samples() != samples)
        texture = std::make_shared<RenderTexture>(width, height, hasDepth, samples);
    return *texture;
}

float WorldScale(const RenderQuality& quality, const Camera& camera) {
    const float height = static_cast<float>(camera.PixelHeight());
    // The smaller of the two scales wins: a limit of 1080 lines on a camera 2160 pixels high gives
    // 0.5, which beats a renderScale of 0.8. On a camera 720 high it gives 1.5, and renderScale
    // decides.
    const float limit = quality.maxWorldHeight > 0 ? static_cast<float>(quality.maxWorldHeight) / height : 1.0f;
    return Clamp(std::min(quality.renderScale, limit), kSmallestScale, 1.0f);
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
    const float scale = world ? WorldScale(quality, camera) : 1.0f;
    const bool antiAliased = world && quality.smoothEdges;
    const int samples = antiAliased && !Device::Current()->Facts().isSoftware ? quality.antiAliasingSamples : 0;
    // The smoothing pass stands in wherever there are no samples, be it on a software renderer or
    // because the setting is 0.
    m_smoothEdges = antiAliased && samples == 0;
    m_indirect = scale < 1.0f || samples > 0 || m_smoothEdges || !m_effects.empty();
    if (!m_indirect)
        return camera.targetTexture.get();
    // Rounded up, so that a small camera never gets a texture without pixels: 5 pixels at 0.1
    // become 1.
    return &Fit(m_picture, CeilToInt(camera.PixelWidth() * scale), CeilToInt(camera.PixelHeight() * scale), true,
                samples);
}

void ScreenPasses::Finish(const Camera& camera) {
    if (!m_indirect)
        return;
    RenderTexture* const target = camera.targetTexture.get();
    if (m_effects.empty())
        Blit(*m_picture, target, nullptr);

    const RenderTexture* source = m_picture.get();
    for (std::size_t i = 0; i < m_effects.size(); ++i) {
        // Each effect reads what the one before it wrote. Three effects go from the picture to
        // spare 0, then spare 1, then the target; only the last may write to the target.
        RenderTexture* destination = i + 1 == m_effects.size() ? target : &Spare(*source);
        Log::Guard([&] { m_effects[i]->OnPostProcess(*source, destination); });
        source = destination;
    }
    // From here to the next Begin, a Blit to the screen, such as one from OnAfterRender, is a
    // plain copy.
    m_smoothEdges = false;
}

void ScreenPasses::Blit(const Texture& source, RenderTexture* destination, const Material* material) {
    if (destination || !m_smoothEdges) {
        DrawPass(source, destination, material ? *material : PassMaterial(m_copyMaterial, "Copy"));
        return;
    }
    // Edges are smoothed on the way to the screen, so where that is a plain copy it costs no pass of its own.
    const Texture* finished = &source;
    if (material) {
        // A material's output cannot be smoothed in the same pass, so it goes to a spare first.
        // The source may itself be a spare, left by the previous effect, and Spare then picks the
        // other.
        RenderTexture& spare = Spare(source);
        DrawPass(source, &spare, *material);
        finished = &spare;
    }
    DrawPass(*finished, nullptr, PassMaterial(m_smoothMaterial, "SmoothEdges"));
}

void ScreenPasses::DrawPass(const Texture& source, RenderTexture* destination, const Material& material) {
    // One triangle that covers the target: two would shade the pixels along their shared edge twice.
    static constexpr std::uint16_t kIndices[] = {0, 1, 2};
    // The default view has an identity matrix, so the corners below are clip coordinates. This
    // list is not the one RenderSystem fills, so a Blit during OnAfterRender leaves the lines
    // gathered there alone.
    m_list.Begin(View{});
    const std::span<DynamicVertex> corners = m_list.AddTriangles({&material, &source}, 3, kIndices);
    // The corners reach twice as far as the target, and so do the texture coordinates: at the
    // right edge, x = 1, u is 1, and at the bottom, y = -1, v is 1. The rest is clipped away.
    corners[0] = {{-1.0f, 1.0f, 0.0f}, {0.0f, 0.0f}};
    corners[1] = {{3.0f, 1.0f, 0.0f}, {2.0f, 0.0f}};
    corners[2] = {{-1.0f, -3.0f, 0.0f}, {0.0f, 2.0f}};

    Device& device = *Device::Current();
    device.SetTarget(destination);
    device.Draw(m_list);
}

RenderTexture& ScreenPasses::Spare(const Texture& inUse) {
    // Needs m_picture, which Begin has made whenever Finish runs its effects or m_smoothEdges is
    // set.
    return Fit(m_spares[m_spares[0].get() == &inUse ? 1 : 0], m_picture->Width(), m_picture->Height(), false, 0);
}

const Material& ScreenPasses::PassMaterial(std::shared_ptr<Material>& material, std::string_view shader) {
    // Each pass keeps its material in its own member, so the shader is looked up by name only
    // once.
    if (!material)
        material = std::make_shared<Material>(Shader::Find(shader));
    return *material;
}
