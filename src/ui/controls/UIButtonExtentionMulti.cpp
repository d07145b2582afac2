/*
 * Steps a button's label through a list of keys on taps and shows the hover look while it is
 * touched. OnBegin sets the first label and subscribes to the button and its two side buttons;
 * their handlers all lead to StepOnTap, which moves `currentIndex` and shows that key.
 */
#include "ui/controls/UIButtonExtentionMulti.h"

#include "engine/gui/GuiControl.h"

namespace TQ_SnowboardGame::UI {

void UIButtonExtentionMulti::Describe(TypeBuilder<UIButtonExtentionMulti>& type) {
    type.Name("TQ_SnowboardGame.UI.UIButtonExtentionMulti").Base<Component>();
    type.Field("LocalizedStrings", &UIButtonExtentionMulti::LocalizedStrings);
    type.Method("SetHover", &UIButtonExtentionMulti::SetHover);
    type.Method("SetNormal", &UIButtonExtentionMulti::SetNormal);
}

void UIButtonExtentionMulti::OnBegin() {
    SetText(0);
    // An object that is missing or has no control is passed over, so the side buttons are
    // optional.
    const auto listen = [this](const SceneObject* object, auto handler) {
        if (GuiControl* button = object ? object->GetComponent<GuiControl>() : nullptr)
            button->input.Subscribe(this, handler);
    };
    listen(&GetObject(), &UIButtonExtentionMulti::OnInputChange);
    listen(GetObject().Find("UILeftButton"), &UIButtonExtentionMulti::OnLeft);
    listen(GetObject().Find("UIRightButton"), &UIButtonExtentionMulti::OnRight);
}

void UIButtonExtentionMulti::SetText(int index) {
    // An index outside the list leaves the label as it is, which also covers an empty list.
    if (index >= 0 && index < std::ssize(LocalizedStrings))
        ButtonLooks::Of(GetObject()).SetKey(LocalizedStrings[index]);
}

void UIButtonExtentionMulti::OnInputChange(const GuiPointer& pointer) {
    using enum GuiPointerEvent;
    // A tap on the button itself counts as a step to the right.
    OnRight(pointer);
    if (pointer.event == Press || pointer.event == Tap || pointer.event == Move || pointer.event == NoChange)
        SetHover();
    else
        SetNormal();
}

void UIButtonExtentionMulti::StepOnTap(const GuiPointer& pointer, int by) {
    const int count = static_cast<int>(LocalizedStrings.size());
    if (pointer.event != GuiPointerEvent::Tap || count == 0)
        return;
    // Adding `count` keeps the sum from going negative: with 3 keys, a step of -1 from index 0
    // gives (0 - 1 + 3) % 3 = 2. The return above keeps `count` from being zero here.
    currentIndex = (currentIndex + by + count) % count;
    SetText(currentIndex);
}

} // namespace TQ_SnowboardGame::UI
