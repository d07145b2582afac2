/*
 * Registers the component types of the developer tools with the engine, in one call. The types
 * come in three groups: the drawing, log and settings tools, then the test scenes, then the
 * showcase. The showcase shapes have a registration function of their own, which is called last. A
 * new tool needs its header included here and its type added to one of the lists.
 */
#include "devtools/Types.h"

#include "devtools/drawing/GizmoView.h"
#include "devtools/drawing/TQDebugDrawRect.h"
#include "devtools/drawing/TQGizmosManager.h"
#include "devtools/log/TQLogHandler.h"
#include "devtools/log/TQTimedLogs.h"
#include "devtools/settings/DebugGraphicsMenu.h"
#include "devtools/settings/QLDebugFlagManager.h"
#include "devtools/settings/QLSettingsLoader.h"
#include "devtools/settings/TQDebugCommands.h"
#include "devtools/settings/TQMarketingScreenshots.h"
#include "devtools/showcase/ShowcaseHopper.h"
#include "devtools/showcase/ShowcaseShapes.h"
#include "devtools/testscenes/BoxScreens.h"
#include "devtools/testscenes/GridScreens.h"
#include "devtools/testscenes/TestEntry.h"
#include "devtools/testscenes/TestManager.h"
#include "devtools/testscenes/TestManagerAds.h"
#include "devtools/testscenes/TestManagerCloud.h"
#include "devtools/testscenes/TestSceneServices.h"
#include "devtools/testscenes/TestUI.h"
#include "devtools/testscenes/ThrowMeAnException.h"

void RegisterDevToolsTypes() {
    using namespace TQPlugin;
    using namespace TQPlugin::TQUtilities;

    // The list mixes global types, such as TQLogHandler, with types from the two namespaces opened
    // above, such as TQTimedLogs.
    RegisterTypes<TQLogHandler, TQTimedLogs, TQDebugDrawRect, TQGizmosManager, GizmoView, QLDebugFlagManager,
                  DebugGraphicsMenu, TQDebugCommands, QLSettingsLoader, TQMarketingScreenshots>();
    // Some of these managers have no header named after them among the includes; they are declared
    // in one of the others.
    RegisterTypes<TestSceneServices, TestEntry, TestUI, ThrowMeAnException, TestManager, TestManagerAds,
                  TestManagerAnalytics, TestManagerTwitter, TestManagerMail, TestManagerGameNetwork, TestManagerDolby,
                  TestManagerLocalNotification, TestManagerPushNotification, TestManagerDailyReward, TestManagerCloud,
                  TestManagerRecording, TestManagerShaders>();

    RegisterTypes<ShowcaseHopper>();
    RegisterShowcaseShapes();
}
