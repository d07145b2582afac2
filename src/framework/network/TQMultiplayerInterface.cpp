#include "framework/network/TQMultiplayerInterface.h"

#include "framework/session/TQWorldInfo.h"

namespace TQ_GameplayFramework {

void TQMultiplayerInterface::FrameworkEventReceived(const std::string& command) {
    if (TQWorldInfo::Instance()->NetMode() != eNetworkMode::Client)
        return;
    // The name would be called as a method on every object, so a peer may not choose it freely.
    if (command != TQFrameworkConst::EVENT_GAMESTART && command != TQFrameworkConst::EVENT_GAMEEND) {
        Log::Warning("Ignoring an unknown framework event from the host.");
        return;
    }
    TQFrameworkBehaviour::FrameworkEvent(command);
}

void TQMultiplayerInterface::HostGame(const std::string& level, int, bool) {
    m_pendingLevel = level;
}

} // namespace TQ_GameplayFramework
