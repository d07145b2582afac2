/*
 * Registers a player's replicated fields and, from creation until DisableFieldsAlwaysSend, keeps
 * the two handshake flags being sent.
 */
#include "framework2/players/TQPlayerState.h"

namespace TQGameplay {

void TQPlayerState::Describe(TypeBuilder<TQPlayerState>& type) {
    type.Name("TQGameplay.TQPlayerState").Base<TQReplicatedBehaviour>();
    type.Field("playerFinishState", &TQPlayerState::m_playerFinishState, kReliable);
    type.Field("Score", &TQPlayerState::Score, kReliable);
    // A lost update of this flag or the next is made good by the repeats that OnCreate turns on.
    type.Field("isLoadedIntoGame", &TQPlayerState::isLoadedIntoGame, kUnreliable);
    type.Field("isReadyToPlay", &TQPlayerState::isReadyToPlay, kUnreliable);
    type.Field("isCinematic", &TQPlayerState::isCinematic, kReliable);
    type.Field("isWaitingForOpponent", &TQPlayerState::isWaitingForOpponent, kReliable);
}

void TQPlayerState::OnCreate() {
    TQReplicatedBehaviour::OnCreate();
    SetHandshakeAlwaysSent(true);
}

// Fields are picked by text, so these names must stay the same as in Describe.
void TQPlayerState::SetHandshakeAlwaysSent(bool alwaysSend) {
    SetFieldAlwaysSendEnabled("isReadyToPlay", alwaysSend);
    SetFieldAlwaysSendEnabled("isLoadedIntoGame", alwaysSend);
}

} // namespace TQGameplay
