/*
 * Draws each frame from the cameras, lights and renderers that have signed in. AfterLateTick lets
 * camera objects prepare and then closes the gaps in the renderer list; Draw renders the active
 * cameras by rising depth, then the overlay, and takes the statistics. For one camera, Render sets
 * the global shader values, collects the visible renderers, draws them into the target that
 * ScreenPasses names, finishes the passes and adds the lines from OnAfterRender. One DrawList
 * serves all these stages in turn, so each must be drawn before the next begins.
 */
#include "engine/render/RenderSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/RenderTexture.h"
#include "engine/render/assets/ShaderValues.h"
#include "engine/render/gl/Device.h"
#include "engine/render/renderers/Renderer.h"

namespace {

const ShaderName kCameraPosition = "_CameraPosition";
const ShaderName kCameraRight = "_CameraRight";
const ShaderName kCameraUp = "_CameraUp";
const ShaderName kTime = "_Time";
const ShaderName kFogColor = "_FogColor";
const ShaderName kFogRange = "_FogRange";
const ShaderName kSunDirection = "_SunDirection";
const ShaderName kSunColor = "_SunColor";

// Keeps the divisor in _FogRange above zero when the fog's end is at or before its start.
constexpr float kShortestFog = 0.01f;

bool IsInView(const Renderer& renderer, const View& view) {
    if (renderer.alwaysVisible)
        return true;
    const Bounds bounds = renderer.WorldBounds();
    if (!view.frustum.Intersects(bounds))
        return false;
    // Measured to the nearest point of the box, so it is 0 with the camera inside. The lower limit
    // is included and the upper is not: of two renderers with ranges 0 to 20 and 20 to 50, just
    // one shows at exactly 20.
    const float distance = Distance(bounds.ClosestPoint(view.position), view.position);
    return distance >= renderer.minDistance && distance < std::min(renderer.maxDistance, view.cullDistance);
}

bool FillsTheScreen(const Camera* camera) {
    return camera && camera->IsActive() && !camera->targetTexture && camera->clear == CameraClear::Color;
}

} // namespace

void RenderSystem::Add(Renderer& renderer) {
    renderer.m_slot = m_renderers.size();
    m_renderers.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
    // Ignores a renderer that is not in the list. The slot alone cannot tell, because after
    // DropGaps an old number may belong to another renderer.
    if (renderer.m_slot >= m_renderers.size() || m_renderers[renderer.m_slot] != &renderer)
        return;
    // The entry is emptied rather than erased, so that the slots of the others stay right and a
    // loop in Collect neither skips nor repeats one.
    m_renderers[renderer.m_slot] = nullptr;
    m_hasGaps = true;
}

void RenderSystem::Render(Camera& camera, const Shader* replacement) {
    if (!Graphics::IsDrawing())
        return;
    const View view = camera.GetView();
    SetShaderValues(view);
    // Comes before the target is set: the choice of clear below asks the filled list, and a Blit
    // from OnBeforeRender would leave the device on another target.
    Collect(camera, view);

    Device& device = *Device::Current();
    device.SetTarget(m_passes.Begin(camera));
    // A GPU is the faster for a clear, but a software renderer pays for every pixel.
    const bool skyCoversAll = device.Facts().isSoftware && m_list.HasSky();
    // When the sky stands in for the colour clear, a Color camera falls to the second branch,
    // which gives no colour and runs only if something in the list tests depth.
    if (camera.clear == CameraClear::Color && !skyCoversAll)
        device.Clear(camera.backgroundColor);
    else if (camera.clear != CameraClear::Nothing && m_list.TestsDepth())
        device.Clear(std::nullopt);
    device.Draw(m_list, replacement);
    m_passes.Finish(camera);
    DrawAfterRender(camera, view);
}

void RenderSystem::AfterLateTick() {
    OrderCameras();
    for (const Handle<Camera> camera : m_cameraOrder) {
        if (camera && camera->IsActive())
            camera->GetObject().ForEachActiveComponent([&](Component& component) { component.OnBeforeCull(*camera); });
    }
    DropGaps();
}

void RenderSystem::Draw() {
    if (!Graphics::IsDrawing())
        return;
    Device& device = *Device::Current();
    OrderCameras();
    // With no active camera that clears the whole screen to a colour, nothing else would remove
    // what was there before.
    if (std::ranges::none_of(m_cameraOrder, FillsTheScreen)) {
        device.SetTarget(nullptr);
        device.Clear(kBlack);
    }
    for (const Handle<Camera> camera : m_cameraOrder) {
        if (camera && camera->IsActive())
            Log::Guard([&] { Render(*camera, nullptr); });
    }
    DrawOverlay();
    m_stats = device.EndFrame();
}

void RenderSystem::DropGaps() {
    if (!m_hasGaps)
        return;
    m_hasGaps = false;
    std::erase(m_renderers, nullptr);
    // Remove finds a renderer by its slot, so every slot is renumbered once the entries have moved
    // up.
    for (std::size_t slot = 0; slot < m_renderers.size(); ++slot)
        m_renderers[slot]->m_slot = slot;
}

void RenderSystem::OrderCameras() {
    // By insertion: it is stable, and unlike std::stable_sort it takes no memory.
    m_cameraOrder.clear();
    // Each camera goes in front of the first one with a greater depth. Depths 0, 1, 0 for A, B, C
    // give A, C, B: equal depths keep the order of `cameras`.
    for (Camera* camera : cameras) {
        const auto isLater = [camera](const Handle<Camera>& other) { return other->depth > camera->depth; };
        m_cameraOrder.insert(std::ranges::find_if(m_cameraOrder, isLater), camera);
    }
}

void RenderSystem::SetShaderValues(const View& view) const {
    ShaderValues& global = ShaderValues::Global();
    global.SetVector(kCameraPosition, {view.position, 1.0f});
    global.SetVector(kCameraRight, {view.right, 0.0f});
    global.SetVector(kCameraUp, {view.up, 0.0f});
    global.SetFloat(kTime, Time::SinceLevelLoad());
    global.SetColor(kFogColor, fog.color);
    // Holds the start, one over the length, and the density. Fog from 50 to 250 gives 1 / 200 =
    // 0.005; fog that is switched off is sent as density 0.
    global.SetVector(kFogRange, {fog.start, 1.0f / std::max(fog.end - fog.start, kShortestFog),
                                 fog.enabled ? fog.density : 0.0f, 0.0f});
    if (!lights.empty()) {
        const Light& sun = *lights.back();
        global.SetVector(kSunDirection, {sun.GetTransform().Forward(), 0.0f});
        global.SetVector(kSunColor, sun.color.Rgba() * sun.intensity);
    }
}

void RenderSystem::Collect(Camera& camera, const View& view) {
    m_list.Begin(view);
    // By index: OnBeforeRender may enable or disable renderers.
    for (std::size_t slot = 0; slot < m_renderers.size(); ++slot) {
        if (!m_renderers[slot])
            continue;
        SceneObject& object = m_renderers[slot]->GetObject();
        if (!camera.cullingMask.Has(object.Layer()))
            continue;
        // Stands before the visibility test, so that renderers out of view are rehearsed too. A
        // camera with a target texture does not use up the one rehearsal.
        if (!camera.targetTexture)
            Rehearse(*m_renderers[slot]);
        const float layerDistance = camera.layerCullDistances[object.Layer()];
        // A layer distance of 0 means no limit. It is set on the list, which is why the test below
        // asks the list for its view instead of using `view`.
        m_list.SetCullDistance(layerDistance > 0.0f ? layerDistance : std::numeric_limits<float>::max());
        if (!IsInView(*m_renderers[slot], m_list.GetView()))
            continue;

        if (object.Components().size() > 1)
            object.ForEachActiveComponent([&](Component& component) { component.OnBeforeRender(camera); });
        // Read again from the slot, because OnBeforeRender may have disabled this renderer and
        // left a null.
        if (Renderer* renderer = m_renderers[slot])
            Log::Guard([&] { renderer->Submit(m_list); });
    }
}

/// An effect shows nothing until its moment comes, and a driver may put off compiling until a program is drawn with.
/// A quad of no size in the renderer's first frame moves that work from the middle of a jump to the level's load.
void RenderSystem::Rehearse(Renderer& renderer) {
    // Without a material the flag stays unset, so a renderer that is given one later still gets
    // its turn.
    if (renderer.m_rehearsed || !renderer.material)
        return;
    renderer.m_rehearsed = true;
    if (renderer.material->state.queue >= RenderQueue::Decal)
        std::ranges::fill(m_list.AddQuads({.material = renderer.material.get()}, 1), DynamicVertex{});
}

void RenderSystem::DrawAfterRender(Camera& camera, const View& view) {
    // Holding the pointer keeps the texture alive even if a component gives the camera another
    // target during OnAfterRender.
    const std::shared_ptr<RenderTexture> target = camera.targetTexture;
    m_list.Begin(view);
    m_inAfterRender = true;
    camera.GetObject().ForEachActiveComponent([&](Component& component) { component.OnAfterRender(camera); });
    m_inAfterRender = false;
    // Set again because a Blit in the callbacks moves the device to its own destination. The
    // passes are over, so these lines are neither scaled nor changed by image effects.
    Device::Current()->SetTarget(target.get());
    Device::Current()->Draw(m_list);
}

void RenderSystem::DrawOverlay() {
    View view;
    // Maps pixels to clip space with the origin at the bottom left: on a screen 1920 wide, x = 960
    // lands at 0.
    view.worldToClip = glm::orthoLH_NO(0.0f, Screen::Size().x, 0.0f, Screen::Size().y, -1.0f, 1.0f);
    view.frustum = Frustum(view.worldToClip);
    view.orthographic = true;
    m_list.Begin(view);
    overlay.Raise(m_list);
    Device::Current()->SetTarget(nullptr);
    Device::Current()->Draw(m_list);
}
