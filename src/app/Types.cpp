#include "app/Types.h"

#include "builders/Types.h"
#include "devtools/Types.h"
#include "engine/animation/Types.h"
#include "engine/audio/Types.h"
#include "engine/gui/Types.h"
#include "engine/physics/Types.h"
#include "engine/render/Types.h"
#include "platform/Types.h"

void RegisterAllTypes() {
    RegisterPhysicsTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterRenderTypes();
    RegisterGuiTypes();
    RegisterBuildersTypes();
    RegisterDevToolsTypes();
    RegisterPlatformTypes();
}
