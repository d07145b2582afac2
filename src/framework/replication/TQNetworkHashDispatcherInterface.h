#pragma once

#include "framework/replication/TQNetworkHash.h"

namespace TQ_GameplayFramework {

/// Somewhere to send records. Whatever comes back, from a peer or from a replay, is announced on the one event.
class TQNetworkHashDispatcherInterface : public Object {
public:
    static inline NetworkHashEvent EventHashtableReceived;
    static void OnHashtableReceived(const NetworkHashPtr& record) { EventHashtableReceived.Raise(record); }

    virtual void DispatchHash(const NetworkHashPtr& record, bool isReliable) = 0;
};

} // namespace TQ_GameplayFramework
