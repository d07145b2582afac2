/*
 * Makes a tap zone from an existing control, or from a clear button added over an authored
 * rectangle, and raises one static event shared by all instances.
 */
#include "ui/controls/UITextTouch.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiButton.h"

namespace TQ_SnowboardGame::UI {

void UITextTouch::Describe(TypeBuilder<UITextTouch>& type) {
    type.Name("TQ_SnowboardGame.UI.UITextTouch").Base<Component>();
    type.Field("bottomLeft", &UITextTouch::bottomLeft);
    type.Field("size", &UITextTouch::size);
}

void UITextTouch::OnBegin() {
    // A control already present wins; the button is added only if a corner object is set.
    if (bottomLeft && !GetComponent<GuiControl>())
        GetObject().AddComponent<GuiButton>().color = kClear;
    TouchArea{.bottomLeft = bottomLeft, .size = size}.ApplyTo(GetObject());
    if (GuiControl* zone = GetComponent<GuiControl>())
        zone->clicked.Subscribe(this, &UITextTouch::OnTapped);
}

void UITextTouch::OnTapped() {
    if (!Gui::SpriteInput().IsBlocked())
        OnNameInputEvent.Raise();
}

} // namespace TQ_SnowboardGame::UI
