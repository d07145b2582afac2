/*
 * Positions child objects along a line or grid, again after each tick, so changes in size or
 * visibility are picked up. A zero step packs children by their drawn sizes; any other step spaces
 * them evenly regardless of size.
 */
#include "engine/gui/GuiStack.h"

namespace {

void Place(SceneObject& child, Vector2 position) {
    Transform& transform = child.GetTransform();
    // Skips writes that would change nothing, as this runs every frame. The child keeps its own z.
    if (position != Vector2(transform.LocalPosition()))
        transform.SetLocalPosition({position, transform.LocalPosition().z});
}

/// Null for a child that takes no room.
const GuiElement* ShownElement(const SceneObject& child) {
    const GuiElement* element = child.GetComponent<GuiElement>();
    return element && child.IsActiveSelf() && !element->IsHidden() ? element : nullptr;
}

} // namespace

void GuiStack::Describe(TypeBuilder<GuiStack>& type) {
    type.Name("Gui.GuiStack").Base<Component>();
    type.Field("step", &GuiStack::m_step);
    type.Field("perLine", &GuiStack::m_perLine);
    type.Field("lineStep", &GuiStack::m_lineStep);
    type.Field("horizontal", &GuiStack::m_horizontal);
    type.Field("gap", &GuiStack::m_gap);
    type.Field("align", &GuiStack::m_align);
}

void GuiStack::Apply() {
    if (m_step == Vector2())
        PlaceBySize();
    else
        PlaceByStep();
}

void GuiStack::PlaceByStep() {
    const int count = static_cast<int>(std::ranges::count_if(GetObject().Children(), &SceneObject::IsActiveSelf));
    const int perLine = m_perLine > 0 ? std::min(m_perLine, count) : count;
    // Three children with a step of 2 along x and an align of 0.5 start at -2 and land at -2, 0
    // and 2. With no active child perLine is 0, but the loop then never reaches the division.
    const Vector2 start = -m_step * static_cast<float>(perLine - 1) * m_align;
    int index = 0;
    for (SceneObject* child : GetObject().Children()) {
        if (!child->IsActiveSelf())
            continue;
        const Vector2 cell(index % perLine, index / perLine);
        Place(*child, start + m_step * cell.x + m_lineStep * cell.y);
        ++index;
    }
}

void GuiStack::PlaceBySize() {
    const int axis = m_horizontal ? 0 : 1;
    // Starting one gap short leaves gaps between children only, not after the last.
    float length = -m_gap;
    for (const SceneObject* child : GetObject().Children()) {
        if (const GuiElement* element = ShownElement(*child))
            length += element->LocalRectAsDrawn().Size()[axis] + m_gap;
    }

    float along = -length * m_align;
    for (SceneObject* child : GetObject().Children()) {
        const GuiElement* element = ShownElement(*child);
        if (!element)
            continue;
        const Rect rect = element->LocalRectAsDrawn();
        Vector2 position = child->GetTransform().LocalPosition();
        // Lines up the drawn edge, whatever the child's pivot. Going down, heights of 1 and 2 with
        // a gap of 0.5 and an align of 0.5 make a length of 3.5, so the top edges lie at 1.75 and
        // 0.25.
        position[axis] = m_horizontal ? along - rect.x : -along - rect.Max().y;
        Place(*child, position);
        along += rect.Size()[axis] + m_gap;
    }
}
