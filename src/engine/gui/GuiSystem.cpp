/*
 * Keeps the list of active elements and uses it both to answer what lies under a point and to
 * paint the overlay. Each query and each paint collects the same m_scene afresh, so an entry must
 * not be held across another call. Queries collect it without the drawn swelling of controls,
 * painting with it. Typing is handled before pointers.
 */
#include "engine/gui/GuiSystem.h"

#include "engine/gui/GuiControl.h"
#include "engine/gui/TextEntry.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"

namespace {
constexpr float kCameraZ = -25.0f;
constexpr float kCameraDepth = 100.0f;
constexpr float kFaintest = 1.0f / 255.0f;
} // namespace

GuiSystem::GuiSystem() {
    Graphics::OnOverlay().Subscribe(this, &GuiSystem::Paint);
    GetCamera();
}

Camera& GuiSystem::GetCamera() {
    // Made on first use, and again if the handle has become empty. The object is kept across
    // scenes, so OnSceneCleared has to put back its size.
    if (!m_camera) {
        SceneObject& object = Scenes::Create("UI_Camera");
        object.KeepAcrossScenes();
        object.GetTransform().SetLocalPosition({0.0f, 0.0f, kCameraZ});
        m_camera = &object.AddComponent<Camera>([](Camera& camera) {
            camera.orthographic = true;
            camera.orthographicSize = Gui::kHalfHeight;
            camera.depth = kCameraDepth;
            camera.cullingMask = LayerMask::Of({"UI"});
            camera.clear = CameraClear::Nothing;
        });
    }
    return *m_camera;
}

void GuiSystem::OnSceneCleared() {
    m_locks = {};
    GetCamera().orthographicSize = Gui::kHalfHeight;
}

void GuiSystem::Add(GuiElement& element) {
    // The element remembers its index so that Remove needs no search.
    element.m_place = m_active.size();
    m_active.push_back(&element);
}

void GuiSystem::Remove(GuiElement& element) {
    // An element that isn't in the list is ignored, so removing twice does no harm.
    if (element.m_place >= m_active.size() || m_active[element.m_place] != &element)
        return;
    // The last element fills the gap and takes over its index. This reorders m_active, so its
    // order must not be relied on as the order of adding.
    m_active.back()->m_place = element.m_place;
    m_active[element.m_place] = m_active.back();
    m_active.pop_back();
}

void GuiSystem::DispatchInput() {
    // A field that one passes on to reads the rest of the frame's typing, once.
    std::vector<const TextEntry*> updated;
    // Update may make another entry current. Stopping at one already updated keeps fields that
    // pass on in a ring from looping for ever.
    for (TextEntry* entry = TextEntry::Current(); entry && std::ranges::find(updated, entry) == updated.end();
         entry = TextEntry::Current()) {
        updated.push_back(entry);
        entry->Update();
    }
    m_pointers.Dispatch();
}

const GuiScene& GuiSystem::Scene() {
    m_scene.Collect(m_active, false);
    return m_scene;
}

GuiControl* GuiSystem::ControlAt(Vector2 screen, bool finger) {
    // The debug display is painted last, over everything, so it also blocks presses first.
    if (m_debug.Covers(screen))
        return nullptr;
    const Vector2 world = Gui::ScreenToWorld(screen);
    const GuiScene::Entry* hit = Scene().HitTest(world, finger);
    return hit ? hit->control->Receiver() : nullptr;
}

bool GuiSystem::IsOpen(const GuiControl& control) {
    const GuiScene::Entry* entry = Scene().Find(control);
    return entry && !LockOf(entry->group).IsBlocked();
}

void GuiSystem::Paint(DrawList& list) {
    m_painter.Begin(list);
    m_scene.Collect(m_active, true);
    for (const GuiScene::Entry& entry : m_scene.Entries()) {
        GuiPaint paint = entry.element->Paint(entry.control);
        paint.Modulate(entry.element->tint * kWhite.WithAlpha(entry.opacity));
        // Skipped before Draw, which also saves laying out a text too faint to see.
        if (paint.opacity < kFaintest)
            continue;
        m_painter.SetClip(entry.clip);
        entry.element->Draw(m_painter, entry.frame, paint);
    }
    m_debug.Paint(list);
}
