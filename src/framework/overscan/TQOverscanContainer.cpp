/*
 * Measures where an object is drawn, and uses that to undo the sideways drift that scaling about
 * an off-centre pivot causes.
 */
#include "framework/overscan/TQOverscanContainer.h"

#include "engine/gui/GuiElement.h"
#include "engine/render/renderers/Renderer.h"

namespace TQ_GameplayFramework::Support {

Bounds DrawnBounds(const SceneObject& object) {
    // A widget's rectangle takes precedence over a renderer's bounds; it is flat, so both corners
    // share the object's depth.
    if (const GuiElement* element = object.GetComponent<GuiElement>()) {
        const Rect rect = element->WorldRect();
        const float depth = object.GetTransform().Position().z;
        return {Vector3(rect.Min(), depth), Vector3(rect.Max(), depth)};
    }
    const Renderer* renderer = object.GetComponent<Renderer>();
    return renderer ? renderer->WorldBounds() : Bounds();
}

TQOverscanContainer::TQOverscanContainer(SceneObject& renderer)
    : m_renderer(&renderer), m_originalBoundsCenter(DrawnBounds(renderer).Center()) {}

void TQOverscanContainer::Recenter(eOverscanAxis axes) const {
    // If the middle was at x = 4 and is now at 3, the drift is -1 and the object moves by +1. Axes
    // outside the mask keep their drift.
    const Vector3 drift = DrawnBounds(*m_renderer).Center() - m_originalBoundsCenter;
    Transform& transform = m_renderer->GetTransform();
    transform.SetPosition(transform.Position() - drift * AxisMask(axes));
}

} // namespace TQ_GameplayFramework::Support
