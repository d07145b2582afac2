/*
 * Stands in for a network connection in tests: dispatched records pile up in order and nothing is
 * sent anywhere. The interface is a template parameter, so one fake can serve several interface
 * types.
 */
#pragma once

#include "framework/network/TQMultiplayerInterface.h"

namespace TQ_GameplayFramework {

/// A connection that keeps what it is given.
template <class Interface>
struct FakeConnection : Interface {
    // The base depends on the template parameter, so its member is found only through this.
    explicit FakeConnection(eNetworkMode mode) { this->SetNetMode(mode); }

    void DispatchHash(const NetworkHashPtr& record, bool isReliable) override {
        sent.push_back(record);
        // Tells about the latest record alone, while sent keeps them all.
        wasReliable = isReliable;
    }
    void MatchmakeJoinGame(const std::string&, int, bool, const std::string&) override {}
    void Connect() override { connected = true; }
    void Disconnect() override { connected = false; }
    void ShutDown() override { connected = false; }
    int UserCount() override { return 2; }
    int GetMasterServerPing() const override { return 0; }
    void SendCommand(const std::string&) override {}
    void SendFrameworkEvent(const std::string&) override {}
    // Starts out true, so a test need not call Connect first.
    bool HasNetworkAgent() const override { return connected; }

    std::vector<NetworkHashPtr> sent;
    bool wasReliable = false;
    bool connected = true;
};

using FakeNetwork = FakeConnection<TQMultiplayerInterface>;

} // namespace TQ_GameplayFramework
