/*
 * Places and sizes an element by fractions of its parent's rectangle, or of the design area if the
 * parent has no element. Apply reads the parent's current rectangle, so a parent that is itself
 * anchored must be applied before its children.
 */
#include "engine/gui/GuiAnchor.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiText.h"

void GuiAnchor::Describe(TypeBuilder<GuiAnchor>& type) {
    type.Name("Gui.GuiAnchor").Base<Component>();
    type.Field("min", &GuiAnchor::anchorMin);
    type.Field("max", &GuiAnchor::anchorMax);
    type.Field("position", &GuiAnchor::anchoredPosition);
    type.Field("sizeDelta", &GuiAnchor::sizeDelta);
}

void GuiAnchor::Apply() {
    Rect whole = Rect::Around({}, Gui::kDesignSize);
    const SceneObject* parent = GetObject().Parent();
    if (const GuiElement* element = parent ? parent->GetComponent<GuiElement>() : nullptr)
        whole = element->LocalRectAsDrawn();

    const Vector2 corner = whole.Min() + whole.Size() * anchorMin;
    const Vector2 span = whole.Size() * (anchorMax - anchorMin);
    GuiSprite* sprite = GetComponent<GuiSprite>();
    GuiText* text = GetComponent<GuiText>();
    for (const int axis : {0, 1}) {
        // With equal anchors the element keeps its own size on that axis, and sizeDelta is
        // ignored.
        if (anchorMin[axis] == anchorMax[axis])
            continue;
        // With a parent 10 wide, anchors 0.1 and 0.9 and a sizeDelta of -1, the width is 8 - 1 =
        // 7.
        if (sprite)
            sprite->size[axis] = span[axis] + sizeDelta[axis];
        else if (text)
            (axis == 0 ? text->maxWidth : text->maxHeight) = span[axis] + sizeDelta[axis];
    }

    const GuiElement* own = GetComponent<GuiElement>();
    const Vector2 pivot = own ? FractionOf(own->pivot) : Vector2(0.5f);
    // The local z is kept because it affects drawing order.
    const Vector3 position(corner + span * pivot + anchoredPosition, GetTransform().LocalPosition().z);
    if (position != GetTransform().LocalPosition())
        GetTransform().SetLocalPosition(position);
}
