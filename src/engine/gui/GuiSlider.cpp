/*
 * Turns a pointer's place along the track into a value from 0 to 1. Press and drag go through
 * SetValue, which places the knob and fill before raising valueChanged, so listeners find the
 * parts already moved.
 */
#include "engine/gui/GuiSlider.h"

#include "engine/gui/Gui.h"

void GuiSlider::Describe(TypeBuilder<GuiSlider>& type) {
    type.Name("Gui.GuiSlider").Base<GuiControl>();
    type.Field("value", &GuiSlider::m_value);
}

void GuiSlider::OnCreate() {
    for (SceneObject* child : GetObject().Children()) {
        if (child->Name().ends_with("Knob")) {
            child->SetName(Name() + " - Knob");
            m_knob = child->GetComponent<GuiControl>();
        } else if (child->Name() == "Fill") {
            m_fill = child->GetComponent<GuiSprite>();
        }
    }
    // The knob doesn't act for itself: it copies the slider's state whenever that changes.
    if (m_knob) {
        m_knob->interactive = false;
        stateChanged.Subscribe(this, [this] { m_knob->SetState(State()); });
    }
    PlaceParts();
}

void GuiSlider::SetValue(float value) {
    value = Clamp01(value);
    // An unchanged value raises nothing, so a drag held beyond either end stays quiet after the
    // first clamp.
    if (value == m_value)
        return;
    m_value = value;
    PlaceParts();
    valueChanged.Raise(value);
}

void GuiSlider::OnPointer(const GuiPointer& pointer) {
    if (pointer.event != GuiPointerEvent::Press && pointer.event != GuiPointerEvent::Drag)
        return;
    const Rect track = ScreenRect();
    SetValue(InverseLerp(track.x, track.x + track.width, pointer.position.x));
}

void GuiSlider::PlaceParts() {
    const Rect track = LocalRect();
    if (m_knob)
        m_knob->GetTransform().SetLocalPosition({track.x + track.width * m_value, track.Center().y, 0.0f});
    if (m_fill) {
        // The left pivot sits on the track's left edge, so the fill grows rightwards. For a track
        // from -2 to 2 and a value of 0.25, the knob is at -1 and the fill is 1 wide.
        m_fill->GetTransform().SetLocalPosition({track.x, track.Center().y, 0.0f});
        m_fill->pivot = GuiPivot::Left;
        m_fill->size.x = track.width * m_value;
    }
}
