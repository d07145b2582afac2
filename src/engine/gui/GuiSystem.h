#pragma once

#include "engine/gui/GuiPointers.h"
#include "engine/gui/GuiScene.h"
#include "engine/gui/debug/DebugGuiPass.h"
#include "engine/gui/draw/GuiPainter.h"
#include "engine/scene/Engine.h"

/// What stands behind the functions of Gui and DebugGui.
class GuiSystem : public System {
public:
    GuiSystem();

    void DispatchInput() override;
    void AfterLateTick() override { m_debug.Run(); }
    void OnSceneCleared() override;

    void Add(GuiElement& element);
    void Remove(GuiElement& element);

    Camera& GetCamera();
    GuiInputLock& LockOf(GuiInputGroup group) { return m_locks[static_cast<std::size_t>(group)]; }
    DebugGuiPass& Debug() { return m_debug; }
    GuiPointers& Pointers() { return m_pointers; }

    /// What shows now. The next call to anything here replaces it.
    const GuiScene& Scene();
    /// Whether or not its group is locked.
    GuiControl* ControlAt(Vector2 screen, bool finger);
    /// It shows, and its group is not locked.
    bool IsOpen(const GuiControl& control);

private:
    void Paint(DrawList& list);

    std::vector<GuiElement*> m_active;
    Handle<Camera> m_camera;
    std::array<GuiInputLock, 2> m_locks;
    GuiScene m_scene;
    GuiPointers m_pointers{*this};
    GuiPainter m_painter;
    DebugGuiPass m_debug;
};
