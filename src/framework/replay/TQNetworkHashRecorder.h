#pragma once

#include <string>
#include <vector>

#include "framework/replication/TQNetworkHash.h"

namespace TQ_GameplayFramework {

/// Keeps the records of a game in memory, from when its start frame is set until its end frame is.
class TQNetworkHashRecorder : public Object {
public:
    static constexpr int kNoFrame = -1;

    /// It also keeps what arrives on `received`, which in a match is the other player.
    explicit TQNetworkHashRecorder(NetworkHashEvent& received);

    void AddNetworkHash(const NetworkHashPtr& record);
    /// Leaves the start frame as it is.
    void Clear();

    const std::vector<NetworkHashPtr>& NetworkHashes() const { return m_records; }
    /// The record after that index; null past the end.
    NetworkHashPtr GetNextNetworkHash(int baseIndex) const;

    int ReplayStartFrame = kNoFrame;
    int ReplayEndFrame = kNoFrame;
    std::string HashLabelFilter; ///< only labels that contain it are kept

private:
    std::vector<NetworkHashPtr> m_records;
};

} // namespace TQ_GameplayFramework
