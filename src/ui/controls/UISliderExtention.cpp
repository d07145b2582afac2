/*
 * Passes a slider's touch events on to methods named in the template, each called with the
 * slider's current value. OnCreate subscribes to the slider's input, OnInputChange sorts the
 * events into begin, move and release, and Report makes the call. ChangeSliderValueBy changes the
 * value from code and reports it as a release.
 */
#include "ui/controls/UISliderExtention.h"

#include "engine/gui/GuiSlider.h"

namespace TQ_SnowboardGame::UI {

void UISliderExtention::Describe(TypeBuilder<UISliderExtention>& type) {
    type.Name("TQ_SnowboardGame.UI.UISliderExtention").Base<Component>();
    type.Field("scriptToCall", &UISliderExtention::ScriptTocall);
    type.Field("methodToCallOnBegan", &UISliderExtention::CallbackOnBegan);
    type.Field("methodToCallOnMove", &UISliderExtention::CallbackOnMove);
    type.Field("methodToCallOnRelease", &UISliderExtention::CallbackOnRelease);
}

GuiSlider* UISliderExtention::Slider() const {
    return GetComponent<GuiSlider>();
}

void UISliderExtention::OnCreate() {
    GuiSlider* slider = Slider();
    if (!slider)
        return;
    // A touch area that is already set is kept. Otherwise the area gets double height, so a slider
    // of 200 by 20 is given 200 by 40.
    if (!slider->touchRect)
        slider->touchRect = Rect::Around(slider->CenterPoint(), slider->Size() * Vector2(1.0f, 2.0f));
    slider->input.Subscribe(this, &UISliderExtention::OnInputChange);
}

void UISliderExtention::OnInputChange(const GuiPointer& pointer) {
    using enum GuiPointerEvent;
    if (pointer.event == Press)
        Report(CallbackOnBegan);
    else if (pointer.event == Drag)
        Report(CallbackOnMove);
    else if (pointer.event == Release || pointer.event == Tap || pointer.event == ReleaseOff)
        OnSliderValue();
}

void UISliderExtention::OnSliderValue() {
    Report(CallbackOnRelease);
    Log::Info("OnSliderValue.Value -> {}", Slider()->Value());
}

void UISliderExtention::ChangeSliderValueBy(float valueBy) {
    constexpr float kMargin = 0.01f;
    // Keeps the value between 0.01 and 0.99: 0.95 changed by 0.1 would be 1.05 and becomes 0.99.
    Slider()->SetValue(Clamp(Slider()->Value() + valueBy, kMargin, 1.0f - kMargin));
    Report(CallbackOnRelease);
}

void UISliderExtention::Report(const std::string& method) const {
    // Without a script the slider still works and nothing is reported.
    if (ScriptTocall)
        ScriptTocall->Call(method, Slider()->Value());
}

} // namespace TQ_SnowboardGame::UI
