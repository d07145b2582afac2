/*
 * Hands the front end's classes to RegisterTypes in one place. The calls are grouped by the
 * folders of the headers above, with leaderboards and achievements sharing the last one.
 */
#include "frontend/Types.h"

#include "frontend/achievements/AchievementHandler.h"
#include "frontend/leaderboards/LeaderBoardHandler.h"
#include "frontend/loading/DummyLoader.h"
#include "frontend/loading/LoadingScreenHandler.h"
#include "frontend/menu/ImageLoop.h"
#include "frontend/menu/MainMenuHandler.h"
#include "frontend/menu/UIAgeVerification.h"
#include "frontend/menu/UIMainMenu.h"
#include "frontend/menu/UIUrlButton.h"
#include "frontend/results/CongratsHandler.h"
#include "frontend/results/QuitGuard.h"
#include "frontend/results/SessionResultHandler.h"
#include "frontend/startup/GameIntroHandler.h"
#include "frontend/startup/IntroLoadingHandler.h"
#include "frontend/startup/TQIntroController.h"
#include "frontend/startup/TouchToSkip.h"
#include "frontend/tracks/TrackSelectionHandler.h"

// A new front end class needs its header included above and its name in one of these lists.
// Callers need only this function's declaration, not the screens' headers. The using directive
// stays inside the function, so the short names do not spread to the rest of the file.
void RegisterFrontendTypes() {
    using namespace TQ_SnowboardGame::UI;
    RegisterTypes<TQIntroController, IntroLoadingHandler, GameIntroHandler, TouchToSkip>();
    RegisterTypes<LoadingScreenHandler, DummyLoader>();
    RegisterTypes<MainMenuHandler, UIMainMenu, UIAgeVerification, UIUrlButton, ImageLoop>();
    RegisterTypes<TrackSelectionHandler>();
    RegisterTypes<SessionResultHandler, QuitGuard, CongratsHandler>();
    RegisterTypes<LeaderBoardHandler, AchievementHandler>();
}
