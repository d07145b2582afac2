#pragma once

#include <cstdint>
#include <memory>

#include "framework/players/TQPlayerInfo.h"
#include "framework/replication/TQReplicatedBehaviour.h"

namespace TQ_GameplayFramework {

class TQController;
struct TQPlayerResults;

/// One player's standing in one game. It neither sends nor receives until a derived class gives it an authority.
/// Its score goes out with every update, four times a second, even when nothing has changed.
class TQPlayerState : public TQReplicatedBehaviour {
public:
    static void Describe(TypeBuilder<TQPlayerState>& type);

    void OnCreate() override;

    virtual std::shared_ptr<TQPlayerResults> CreatePlayerResults() const = 0;
    /// The handshake's flags are repeated, in case the peer was still loading, until this is called.
    void DisableFieldsAlwaysSend() { SetHandshakeAlwaysSent(false); }
    std::string ToString() const;

    std::shared_ptr<TQPlayerInfo> PlayerInfo;
    Handle<TQController> Controller;
    std::int64_t Score = 0;
    bool isLoadedIntoGame = false;
    bool isReadyToPlay = false;
    bool isCinematic = true;
    bool hasFinished = false;       ///< by the finish line or the clock
    bool hasCompletedTrack = false; ///< by the finish line

private:
    void SetHandshakeAlwaysSent(bool alwaysSend);
};

} // namespace TQ_GameplayFramework
