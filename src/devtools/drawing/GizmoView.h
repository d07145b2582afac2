#pragma once

#include "engine/scene/Engine.h"

/// On a camera, shows what every component draws in OnDrawDebug, as an editor's scene view would.
class GizmoView : public Component {
public:
    static void Describe(TypeBuilder<GizmoView>& type) { type.Name("DevTools.GizmoView").Base<Component>(); }

    void OnAfterRender(Camera&) override { Engine::Run(kDrawDebug); }
};
