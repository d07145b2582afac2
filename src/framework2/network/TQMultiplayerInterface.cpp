/*
 * Repeats a framework event locally on a client only; the network mode is checked first, so
 * elsewhere AcceptHostEvent is not called.
 */
#include "framework2/network/TQMultiplayerInterface.h"

#include "framework2/session/TQWorldInfo.h"

namespace TQGameplay {

void TQMultiplayerInterface::FrameworkEventReceived(const std::string& command) {
    if (TQWorldInfo::Instance()->NetMode() == eNetworkMode::Client && AcceptHostEvent(command))
        TQFrameworkBehaviour::FrameworkEvent(command);
}

} // namespace TQGameplay
