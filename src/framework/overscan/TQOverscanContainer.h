#pragma once

#include "engine/core/Shapes.h"
#include "engine/scene/SceneObject.h"
#include "framework/overscan/eOverscanAxis.h"

namespace TQ_GameplayFramework::Support {

/// Where the object's own widget or renderer is drawn, in the world. Empty when it has neither.
Bounds DrawnBounds(const SceneObject& object);

/// Remembers where something is drawn, so that it can be put back after it has been scaled about its pivot.
class TQOverscanContainer {
public:
    explicit TQOverscanContainer(SceneObject& renderer);

    SceneObject& renderer() const { return *m_renderer; }
    void Recenter(eOverscanAxis axes) const;

private:
    Handle<SceneObject> m_renderer;
    Vector3 m_originalBoundsCenter;
};

} // namespace TQ_GameplayFramework::Support
