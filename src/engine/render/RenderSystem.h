#pragma once

#include <vector>

#include "engine/render/Atmosphere.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenPasses.h"
#include "engine/scene/Engine.h"

class Light;
class LightProbes;
class Renderer;
class Shader;

/// Keeps the enabled cameras, lights and renderers, and draws the frame. Other folders use Camera and Graphics.
class RenderSystem : public System {
public:
    static RenderSystem& Get() { return Engine::Get<RenderSystem>(); }

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<LightProbes*> probes;
    FogSettings fog;
    Event<DrawList&> overlay;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// In the order enabled. One that was disabled in this frame leaves a null.
    std::span<Renderer* const> Renderers() const { return m_renderers; }

    void Render(Camera& camera, const Shader* replacement);
    ScreenPasses& Passes() { return m_passes; }
    /// Null except during OnAfterRender.
    DrawList* AfterRenderList() { return m_inAfterRender ? &m_list : nullptr; }
    const RenderStats& Stats() const { return m_stats; }

    void AfterLateTick() override;
    void Draw() override;

private:
    void DropGaps();
    void OrderCameras();
    void SetShaderValues(const View& view) const;
    void Collect(Camera& camera, const View& view);
    void Rehearse(Renderer& renderer);
    void DrawAfterRender(Camera& camera, const View& view);
    void DrawOverlay();

    std::vector<Renderer*> m_renderers;
    bool m_hasGaps = false;
    std::vector<Handle<Camera>> m_cameraOrder;
    DrawList m_list;
    ScreenPasses m_passes;
    RenderStats m_stats;
    bool m_inAfterRender = false;
};
