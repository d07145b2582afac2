/*
 * Compares a host's event name exactly with the two permitted ones, and leaves the received text
 * out of the warning.
 */
#include "framework/network/MatchConnection.h"

#include "engine/core/Log.h"
#include "framework/session/TQFrameworkConst.h"

namespace TQ_GameplayFramework {

bool MatchConnection::AcceptHostEvent(const std::string& command) {
    if (command == TQFrameworkConst::EVENT_GAMESTART || command == TQFrameworkConst::EVENT_GAMEEND)
        return true;
    Log::Warning("Ignoring an unknown framework event from the host.");
    return false;
}

} // namespace TQ_GameplayFramework
