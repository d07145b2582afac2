/*
 * Passes static calls on to RenderSystem and holds no state of its own. Blit checks IsDrawing,
 * while DrawLine depends on the list that RenderSystem lends out during OnAfterRender.
 */
#include "engine/render/Graphics.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/gl/Device.h"

bool Graphics::IsDrawing() {
    return Device::Current() && Engine::IsDrawnFrame();
}

const RenderStats& Graphics::Stats() {
    return RenderSystem::Get().Stats();
}

void Graphics::Blit(const Texture& source, RenderTexture* destination, const Material* material) {
    if (IsDrawing())
        RenderSystem::Get().Passes().Blit(source, destination, material);
}

void Graphics::DrawLine(Vector3 from, Vector3 to, Color color, const Material& material) {
    // Outside OnAfterRender the list is null and the line is dropped without a message.
    if (DrawList* list = RenderSystem::Get().AfterRenderList())
        list->AddLine({.material = &material}, {from, {}, Pixel::From(color)}, {to, {}, Pixel::From(color)});
}

Event<DrawList&>& Graphics::OnOverlay() {
    return RenderSystem::Get().overlay;
}
