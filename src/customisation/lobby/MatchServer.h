#pragma once

#include "customisation/lobby/SnowboardMatchReferee.h"
#include "engine/core/Settings.h"
#include "framework/network/TQGameServerInterface.h"
#include "framework/session/TQWorldInfo.h"

namespace TQ_SnowboardGame::MatchServer {

inline constexpr char kZone[] = "Zedezedodori_d2";

/// Gives the world a new client for the server that the settings name. It does not connect yet.
template <class Client = TQGameServerInterface>
Client& InstallClient() {
    const auto client =
        std::make_shared<Client>(Settings::Get("match.address").AsString(), Settings::Get("match.port").AsInt(), kZone,
                                 std::make_unique<SnowboardMatchReferee>());
    TQWorldInfo::Instance()->SetNetworkInterface(client);
    return *client;
}

} // namespace TQ_SnowboardGame::MatchServer
