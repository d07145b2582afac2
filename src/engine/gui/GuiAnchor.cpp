#include "engine/gui/GuiAnchor.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiSprite.h"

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
    Vector2 pivot(0.5f);
    if (GuiSprite* sprite = GetComponent<GuiSprite>()) {
        pivot = FractionOf(sprite->pivot);
        for (const int axis : {0, 1}) {
            if (anchorMin[axis] != anchorMax[axis])
                sprite->size[axis] = span[axis] + sizeDelta[axis];
        }
    }
    const Vector3 position(corner + span * pivot + anchoredPosition, GetTransform().LocalPosition().z);
    if (position != GetTransform().LocalPosition())
        GetTransform().SetLocalPosition(position);
}
