#pragma once

#include "engine/gui/GuiPointer.h"
#include "ui/controls/ButtonLooks.h"

namespace TQ_SnowboardGame::UI {

/// Gives the button on its object a touch area of its own, and a handler that calls a method when it is let go.
class UIButtonTouchExtention : public Component {
public:
    static void Describe(TypeBuilder<UIButtonTouchExtention>& type);

    void OnCreate() override { m_touchArea.ApplyTo(GetObject()); }
    /// For the button's `input` event.
    void OnInputChange(const GuiPointer& pointer);

    Handle<Component> scriptWithMethodToInvoke;
    std::string methodToInvoke;

private:
    TouchArea m_touchArea;
};

} // namespace TQ_SnowboardGame::UI
