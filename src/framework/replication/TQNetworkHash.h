#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/table/Table.h"

namespace TQ_GameplayFramework {

/// One update of one replicated component: the same thing whether it is sent, received, recorded or played back.
struct TQNetworkHash {
    float Time = 0.0f;       ///< game time when it was made
    float TravelTime = 0.0f; ///< seconds under way; 0 once recorded
    std::string Label;       ///< names the component
    Table Data;
    bool WasSent = false; ///< playback has handed it out
    int FrameNumber = 0;  ///< the physics step in which it was made
};

using NetworkHashPtr = std::shared_ptr<TQNetworkHash>;
using NetworkHashEvent = Event<const NetworkHashPtr&>;

} // namespace TQ_GameplayFramework
