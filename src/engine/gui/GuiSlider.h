#pragma once

#include "engine/gui/GuiControl.h"

/// A track that a pointer drags a value along, 0 at the left to 1 at the right. The child "Knob", a button, is renamed
/// after the slider ("VOLUME - Knob") and follows the value; the child "Fill", a sprite, covers the track up to it.
class GuiSlider : public GuiControl {
public:
    static void Describe(TypeBuilder<GuiSlider>& type);

    void OnCreate() override;
    bool KeepsDrag() const override { return true; }

    float Value() const { return m_value; }
    /// Clamped to 0..1.
    void SetValue(float value);
    /// Null before the slider has been active.
    GuiControl* Knob() const { return m_knob; }

    Event<float> valueChanged;

protected:
    void OnPointer(const GuiPointer& pointer) override;

private:
    void PlaceParts();

    float m_value = 0.0f;
    Handle<GuiControl> m_knob;
    Handle<GuiSprite> m_fill;
};
