#pragma once

#include <set>
#include <string>
#include <vector>

#include "framework/replication/TQNetworkHash.h"

namespace TQ_GameplayFramework {

/// Keeps the records of a game in memory, from when its start frame is set until its end frame is.
class TQNetworkHashRecorder : public Object {
public:
    static constexpr int kNoFrame = -1;
    /// Of what arrives, it keeps so many and so many more a second since the start frame, and drops the rest: the
    /// other player could send any number. That is twice the four a second of a rider, and the records of a line that
    /// held them up for ten seconds, coming all at once, with room to spare.
    static constexpr int kReceivedBurst = 64;
    static constexpr float kReceivedPerSecond = 8.0f;

    /// It also keeps what arrives on `received`, which in a match is the other player, but for records under the label
    /// of one of our own: in the replay those would move our objects.
    explicit TQNetworkHashRecorder(NetworkHashEvent& received);

    /// One of our own records. Each of our objects sends its first as it appears, whether or not the recording has
    /// begun, and so makes its label known in time.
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
    void AddReceivedHash(const NetworkHashPtr& record);
    /// False when it does not belong in the replay.
    bool Keep(const NetworkHashPtr& record);

    std::vector<NetworkHashPtr> m_records;
    std::set<std::string> m_ownLabels;
    int m_receivedCount = 0; ///< of the records kept
};

} // namespace TQ_GameplayFramework
