#include "customisation/Types.h"

#include "customisation/extras/ExtrasMenuHandler.h"
#include "customisation/options/OptionMenuHandler.h"
#include "customisation/room/BoardSwipe.h"
#include "customisation/room/CharacterRoomHandler.h"

void RegisterCustomisationTypes() {
    using namespace TQ_SnowboardGame::UI;
    RegisterTypes<CharacterRoomHandler, BoardSwipe>();
    RegisterTypes<OptionMenuHandler, ExtrasMenuHandler>();
}
