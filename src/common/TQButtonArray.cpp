/*
 * Subscribes to each button's click with its index and passes it on to OnButton, which is looked
 * up at click time and so may be set after construction.
 */
#include "common/TQButtonArray.h"

#include "engine/gui/GuiButton.h"

namespace TQPlugin::TQPattern {

TQButtonArray::TQButtonArray(std::span<GuiButton* const> buttons, bool removeAllListeners) {
    for (int index = 0; index < std::ssize(buttons); ++index) {
        Event<>& clicked = buttons[index]->clicked;
        // Must precede Subscribe, or it would remove the new subscription too.
        if (removeAllListeners)
            clicked.Clear();
        if (index < kMaxButtons)
            clicked.Subscribe(this, [this, index] { TryOnButton(index); });
    }
}

void TQButtonArray::TryOnButton(int index) const {
    if (OnButton)
        OnButton(index);
}

} // namespace TQPlugin::TQPattern
