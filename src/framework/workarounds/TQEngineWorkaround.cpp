/*
 * Asks the derived class for its state, carries out the workaround only when that is Active, and
 * logs each of the three outcomes.
 */
#include "framework/workarounds/TQEngineWorkaround.h"

#include "engine/core/Log.h"

namespace TQ_GameplayFramework {

void TQEngineWorkaround::ApplyIfActive() {
    // Both virtual calls are inside the try. If PerformWorkaround throws a standard exception half
    // way, its earlier changes stay, and the calling constructor still finishes.
    try {
        switch (GetWorkaroundState()) {
        case eWorkaroundState::Active:
            Log::Info("<color=red>TQEngineWorkaround</color> Applying workaround ...");
            PerformWorkaround();
            break;
        case eWorkaroundState::Disabled:
            Log::Info("<color=green>TQEngineWorkaround</color> Skipping workaround ...");
            break;
        case eWorkaroundState::Obsolete:
            Log::Info("<color=yellow>TQEngineWorkaround</color> is obsolete. Please remove this workaround or change "
                      "the engine version check if it is still needed.");
            break;
        }
    } catch (const std::exception& error) {
        Log::Error("Workaround exception:{}", error.what());
    }
}

} // namespace TQ_GameplayFramework
