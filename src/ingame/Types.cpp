/*
 * Registers the component types of the HUD, the widgets, the quick-play screens and the help
 * screens, one group or two to a call.
 */
#include "ingame/Types.h"

#include "ingame/help/TrickListHandler.h"
#include "ingame/help/TutorialHandler.h"
#include "ingame/hud/DeviceHint.h"
#include "ingame/hud/SnowboardHUD.h"
#include "ingame/quickplay/UIGameplay.h"
#include "ingame/quickplay/UIIngameObjectives.h"
#include "ingame/quickplay/UIResults.h"
#include "ingame/widgets/SliderButtonOverlay.h"
#include "ingame/widgets/SnowboardAchievementInfoUpdater.h"
#include "ingame/widgets/UIBottomBar.h"
#include "ingame/widgets/UIButtonExtPauseMenu.h"
#include "ingame/widgets/UIButtonGesture.h"
#include "ingame/widgets/UIButtonGestureDetection.h"

void RegisterInGameTypes() {
    using namespace TQ_SnowboardGame::UI;
    RegisterTypes<SnowboardHUD, DeviceHint>();
    RegisterTypes<UIButtonExtPauseMenu, UIButtonGesture, UIButtonGestureDetection, SliderButtonOverlay>();
    RegisterTypes<SnowboardAchievementInfoUpdater, UIBottomBar>();
    RegisterTypes<UIGameplay, UIIngameObjective, UIIngameObjectives, UIResults>();
    // Both name PagedScreen as their base in Describe; it is abstract and is not listed itself.
    RegisterTypes<TrickListHandler, TutorialHandler>();
}
