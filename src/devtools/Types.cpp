#include "devtools/Types.h"

#include "devtools/showcase/ShowcaseHopper.h"
#include "devtools/showcase/ShowcaseShapes.h"

void RegisterDevToolsTypes() {
    RegisterTypes<ShowcaseHopper>();
    RegisterShowcaseShapes();
}
