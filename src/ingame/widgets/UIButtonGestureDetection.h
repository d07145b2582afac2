#pragma once

#include "engine/scene/Component.h"

struct GuiPointer;

namespace TQ_SnowboardGame::UI {

/// Calls one method for a swipe to the right on its object's button, and another for a swipe to the left.
class UIButtonGestureDetection : public Component {
public:
    static void Describe(TypeBuilder<UIButtonGestureDetection>& type);

    void OnBegin() override;

    Handle<Component> scriptTocall;
    std::string nextSwipMethod;
    std::string prevSwipMethod;

private:
    void OnPointer(const GuiPointer& pointer);
};

} // namespace TQ_SnowboardGame::UI
