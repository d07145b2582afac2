#pragma once

#include "engine/gui/GuiControl.h"

/// A control whose whole job is to be clicked.
class GuiButton : public GuiControl {
public:
    static void Describe(TypeBuilder<GuiButton>& type) { type.Name("Gui.GuiButton").Base<GuiControl>(); }
};
