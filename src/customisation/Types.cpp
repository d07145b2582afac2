/*
 * Registers the customisation classes, given as template arguments, in three groups: room, lobby
 * and menus.
 */
#include "customisation/Types.h"

#include "customisation/extras/ExtrasMenuHandler.h"
#include "customisation/lobby/MultiPlayerUIHandler.h"
#include "customisation/lobby/SnowboardMultiplayerSetupTest.h"
#include "customisation/options/OptionMenuHandler.h"
#include "customisation/room/BoardSwipe.h"
#include "customisation/room/CharacterRoomHandler.h"

void RegisterCustomisationTypes() {
    using namespace TQ_SnowboardGame::UI;
    RegisterTypes<CharacterRoomHandler, BoardSwipe>();
    // SnowboardMultiplayerSetupTest is written out in full, as it lies outside the UI namespace.
    RegisterTypes<MultiPlayerUIHandler, TQ_SnowboardGame::SnowboardMultiplayerSetupTest>();
    RegisterTypes<OptionMenuHandler, ExtrasMenuHandler>();
}
