/*
 * Registers the interface's component types in two calls, the visible controls and the ones that
 * group or place others, through a single function.
 */
#include "engine/gui/Types.h"

#include "engine/gui/GuiAnchor.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiStack.h"
#include "engine/gui/GuiText.h"
#include "engine/gui/GuiTextField.h"
#include "engine/gui/GuiToggle.h"

void RegisterGuiTypes() {
    RegisterTypes<GuiSprite, GuiText, GuiButton, GuiToggle, GuiSlider, GuiTextField, GuiScrollView>();
    RegisterTypes<GuiGroup, GuiCanvas, GuiAnchor, GuiStack>();
}
