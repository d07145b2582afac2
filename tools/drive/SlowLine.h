#pragma once

#include <deque>

#include "framework/network/TQGameServerInterface.h"

/// The game's real match client, with a delay in game time on the records that it sends. It also counts them, so that
/// Partner can keep two games that run at any speed from outrunning the connection between them.
class SlowLine : public TQ_GameplayFramework::TQGameServerInterface {
public:
    using TQGameServerInterface::TQGameServerInterface;

    void DispatchHash(const TQ_GameplayFramework::NetworkHashPtr& record, bool isReliable) override;
    void NetUpdate() override;

    int RecordsSent() const { return m_sent; }

    float delay = 0.0f; ///< seconds
    /// Given how many records have arrived, whether to wait for more.
    std::function<bool(int)> awaitsMore;

private:
    struct Held {
        TQ_GameplayFramework::NetworkHashPtr record;
        bool isReliable;
    };

    void SendWhatIsDue();

    std::deque<Held> m_held;
    Object m_listener;
    int m_sent = 0;
    int m_received = 0;
};
