/*
 * Passes a host's event into the local game only while the world's current connection is in Client
 * mode.
 */
#include "framework/network/TQMultiplayerInterface.h"

#include "framework/session/TQWorldInfo.h"

namespace TQ_GameplayFramework {

void TQMultiplayerInterface::FrameworkEventReceived(const std::string& command) {
    if (TQWorldInfo::Instance()->NetMode() == eNetworkMode::Client && AcceptHostEvent(command))
        TQFrameworkBehaviour::FrameworkEvent(command);
}

} // namespace TQ_GameplayFramework
