/*
 * Registers the publisher's two component types, PelluxEvents and PXDebugGUI.
 */
#include "publisher/Types.h"

#include "publisher/PXDebugGUI.h"
#include "publisher/PelluxEvents.h"

void RegisterPublisherTypes() {
    RegisterTypes<PelluxEvents, Pellux::Utilities::PXDebugGUI>();
}
