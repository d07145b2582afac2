/*
 * Registers a group's settings by name, so that reflection can reach them.
 */
#include "engine/gui/GuiGroup.h"

void GuiGroup::Describe(TypeBuilder<GuiGroup>& type) {
    type.Name("Gui.GuiGroup").Base<Component>();
    type.Field("order", &GuiGroup::order);
    type.Field("opacity", &GuiGroup::opacity);
    type.Field("rigid", &GuiGroup::rigid);
}
