/*
 * Gathers the registration of all the game's modules into one call, and then installs the objects
 * that serve the menus and the session screens. Game's constructor makes this call before it loads
 * the databases and the first scene, so that the types are known by the time content names them.
 */
#include "app/Types.h"

#include "builders/Types.h"
#include "customisation/Types.h"
#include "devtools/Types.h"
#include "engine/animation/Types.h"
#include "engine/audio/Types.h"
#include "engine/gui/Types.h"
#include "engine/physics/Types.h"
#include "engine/render/Types.h"
#include "framework/Types.h"
#include "framework2/Types.h"
#include "frontend/Types.h"
#include "gamedata/Types.h"
#include "ingame/InGameScreens.h"
#include "ingame/Types.h"
#include "platform/Types.h"
#include "presentation/Types.h"
#include "riding/Types.h"
#include "scoring/Types.h"
#include "ui/MenuKitServices.h"
#include "ui/Types.h"

void RegisterAllTypes() {
    RegisterPhysicsTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterRenderTypes();
    RegisterGuiTypes();
    RegisterBuildersTypes();
    RegisterDevToolsTypes();
    RegisterPlatformTypes();
    RegisterFrameworkTypes();
    RegisterFramework2Types();
    RegisterGameDataTypes();
    RegisterRidingTypes();
    RegisterScoringTypes();
    RegisterPresentationTypes();
    RegisterUITypes();
    RegisterFrontendTypes();
    RegisterInGameTypes();
    RegisterCustomisationTypes();

    // Both Install calls take over ownership of a new object, so nothing here keeps a pointer to
    // either.
    TQ_SnowboardGame::MenuServices::Install(std::make_unique<TQ_SnowboardGame::UI::MenuKitServices>());
    TQ_SnowboardGame::SessionScreens::Install(std::make_unique<TQ_SnowboardGame::UI::InGameScreens>());
}
