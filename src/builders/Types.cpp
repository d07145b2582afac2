/*
 * Registers the course types first, then the rider builders.
 */
#include "builders/Types.h"

#include "builders/course/Types.h"
#include "builders/rider/RiderBuilders.h"

void RegisterBuildersTypes() {
    RegisterCourseTypes();
    RegisterRiderBuilders();
}
