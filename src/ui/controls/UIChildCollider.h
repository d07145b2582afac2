#pragma once

#include "engine/gui/GuiControl.h"

namespace TQ_SnowboardGame::UI {

/// An unseen area whose presses go to the control on its parent, as if that had been pressed.
class UIChildCollider : public GuiControl {
public:
    static void Describe(TypeBuilder<UIChildCollider>& type) {
        type.Name("TQ_SnowboardGame.UI.UIChildCollider").Base<GuiControl>();
    }

    UIChildCollider() { color = kClear; }

    GuiControl* Receiver() override {
        GuiControl* parent = GetObject().Parent() ? GetObject().Parent()->GetComponent<GuiControl>() : nullptr;
        return parent ? parent->Receiver() : this;
    }
};

} // namespace TQ_SnowboardGame::UI
