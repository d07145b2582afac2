#include "builders/Types.h"

#include "builders/rider/RiderBuilders.h"

void RegisterBuildersTypes() {
    RegisterRiderBuilders();
}
