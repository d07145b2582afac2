#pragma once

#include "framework2/network/TQReplicatedBehaviour.h"
#include "framework2/players/TQPlayerInfo.h"

namespace TQGameplay {

class TQController;

/// One player's standing in one game. It neither sends nor receives until its template or class gives it an authority.
class TQPlayerState : public TQReplicatedBehaviour {
public:
    enum class eFinishState {
        NONE,
        CHALLENGE_COMPLETE,
        TRAINING_COMPLETE,
        LEVEL_COMPLETE,
        TIME_OUT,
        CHALLENGE_TIMEOUT,
        TRAINING_TIMEOUT,
        QUIT,
        TOURNAMENT_COMPLETE,
    };

    static void Describe(TypeBuilder<TQPlayerState>& type);

    void OnCreate() override;

    virtual eFinishState PlayerFinishState() const { return m_playerFinishState; }
    virtual void SetPlayerFinishState(eFinishState state) { m_playerFinishState = state; }
    virtual std::shared_ptr<TQPlayerResults> CreatePlayerResults() const = 0;
    /// The handshake's flags are repeated, in case the peer was still loading, until this is called.
    void DisableFieldsAlwaysSend() { SetHandshakeAlwaysSent(false); }
    std::string ToString() const { return PlayerInfo ? PlayerInfo->GetName() : Name(); }

    std::shared_ptr<TQPlayerInfo> PlayerInfo;
    Handle<TQController> Controller;
    std::int64_t Score = 0;
    bool isLoadedIntoGame = false;
    bool isReadyToPlay = false;
    bool isCinematic = true;
    bool isWaitingForOpponent = false;

private:
    void SetHandshakeAlwaysSent(bool alwaysSend);

    eFinishState m_playerFinishState = eFinishState::NONE;
};

inline EnumNames DescribeEnum(TQPlayerState::eFinishState) {
    return NamesInOrder({"NONE", "CHALLENGE_COMPLETE", "TRAINING_COMPLETE", "LEVEL_COMPLETE", "TIME_OUT",
                         "CHALLENGE_TIMEOUT", "TRAINING_TIMEOUT", "QUIT", "TOURNAMENT_COMPLETE"});
}

} // namespace TQGameplay
