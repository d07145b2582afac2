#include "customisation/Types.h"

void RegisterCustomisationTypes() {}
