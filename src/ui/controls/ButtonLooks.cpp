/*
 * Finds the look and label objects of a control by name and changes them together. Of collects the
 * pointers, any of which may be null, and the setters skip the missing ones, so one set of calls
 * serves controls with two looks and those with a single label. TouchArea works apart from this
 * and replaces the touch rectangle of the control on an object.
 */
#include "ui/controls/ButtonLooks.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiText.h"

namespace TQ_SnowboardGame::UI {

namespace {

template <class Visit>
void ForEachLabel(const ButtonLooks& looks, Visit visit) {
    for (const SceneObject* part : {looks.hover, looks.normal, looks.label}) {
        if (GuiText* text = part ? part->GetComponentInChildren<GuiText>(true) : nullptr)
            visit(*text);
    }
}

} // namespace

ButtonLooks ButtonLooks::Of(const SceneObject& control) {
    const SceneObject* states = control.Find("BTN_STATE");
    const SceneObject& holder = states ? *states : control;
    // The shared label is sought on the control itself, even when the looks sit inside
    // "BTN_STATE".
    return {holder.Find("HOVER"), holder.Find("NORMAL"), control.Find("LABEL")};
}

void ButtonLooks::SetText(std::string_view text) const {
    ForEachLabel(*this, [&](GuiText& each) { each.SetText(text); });
}

void ButtonLooks::SetKey(const std::string& key) const {
    ForEachLabel(*this, [&](GuiText& each) { each.SetKey(key); });
}

void ButtonLooks::Show(eButtonState state) const {
    // The two looks are tested separately, so None hides both.
    if (hover)
        Gui::Hide(*hover, state != eButtonState::Hover);
    if (normal)
        Gui::Hide(*normal, state != eButtonState::Normal);
}

void TouchArea::Describe(TypeBuilder<TouchArea>& type) {
    type.Name("TQ_SnowboardGame.UI.TouchArea");
    type.Field("useChildBLCollider", &TouchArea::useChildBLCollider);
    type.Field("bottomLeft", &TouchArea::bottomLeft);
    type.Field("size", &TouchArea::size);
}

void TouchArea::ApplyTo(const SceneObject& object) const {
    GuiControl* control = object.GetComponent<GuiControl>();
    // The child collider setting wins over `bottomLeft`; with neither, the control keeps its own
    // area.
    if (control && useChildBLCollider) {
        control->touchRect = Rect{};
    } else if (control && bottomLeft) {
        // A corner at (-50, -20) with a size of (100, 40) gives Rect{-50, -20, 100, 40}.
        const Vector3 corner = bottomLeft->GetTransform().LocalPosition();
        control->touchRect = Rect{corner.x, corner.y, size.x, size.y};
    }
}

} // namespace TQ_SnowboardGame::UI
