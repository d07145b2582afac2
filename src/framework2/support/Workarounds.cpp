/*
 * Toggles the object of each scroll view found. Both calls run back to back, so each ends up
 * active.
 */
#include "framework2/support/Workarounds.h"

#include "engine/gui/GuiScrollView.h"
#include "engine/scene/Scenes.h"

namespace TQGameplay {

void TQViewportMissingWorkaround::PerformWorkaround() {
    for (const GuiScrollView* view : Scenes::FindComponents<GuiScrollView>()) {
        view->GetObject().SetActive(false);
        view->GetObject().SetActive(true);
    }
}

} // namespace TQGameplay
