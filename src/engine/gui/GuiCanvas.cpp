/*
 * Keeps the canvas root's sideways scale equal to the window stretch, or to 1 below a screen that
 * is stretched already.
 */
#include "engine/gui/GuiCanvas.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiFrame.h"

void GuiCanvas::FitWindow() {
    const SceneObject* parent = GetObject().Parent();
    const bool stretchedAlready = parent && GuiFrame::Of(*parent).insideScreen;
    const Vector3 scale{stretchedAlready ? 1.0f : Gui::WindowStretch(), 1.0f, 1.0f};
    if (GetTransform().LocalScale() != scale)
        GetTransform().SetLocalScale(scale);
}
