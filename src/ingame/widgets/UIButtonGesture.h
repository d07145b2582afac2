#pragma once

#include "engine/gui/GuiPointer.h"
#include "ingame/widgets/CyclingButton.h"

namespace TQ_SnowboardGame::UI {

/// An option that a tap moves on and a swipe to the left moves back. It may have the arrow buttons "UILeftButton" and
/// "UIRightButton".
class UIButtonGesture : public CyclingButton {
public:
    static void Describe(TypeBuilder<UIButtonGesture>& type);

    void OnBegin() override;
    void OnActivate() override;

    /// It shows when the button next begins or is activated.
    void SetCurrentIndex(int index) { m_currentIndex = index; }
    void PrevItem() { Step(-1); }

private:
    void BindArrow(std::string_view name, std::string method);
    void OnPointer(const GuiPointer& pointer) override;
    void OnLetGo(const GuiPointer& pointer) override;

    GuiPointerEvent lastEvent = GuiPointerEvent::NoChange; ///< of the presses, moves and drags
};

} // namespace TQ_SnowboardGame::UI
