#include "ingame/Types.h"

#include "engine/scene/Component.h"

void RegisterInGameTypes() {}
