#pragma once

#include "engine/gui/GuiGroup.h"

/// The root of a canvas screen. It stretches itself to the window, unless it lies in a screen that is stretched
/// already, and its controls answer to Gui::CanvasInput instead of Gui::SpriteInput.
class GuiCanvas : public GuiGroup {
public:
    static void Describe(TypeBuilder<GuiCanvas>& type) { type.Name("Gui.GuiCanvas").Base<GuiGroup>(); }

    void OnActivate() override { FitWindow(); }
    void LateTick() override { FitWindow(); }

private:
    void FitWindow();
};
