/*
 * Declares which parts of a player's standing are replicated and how, and which are sent even when
 * unchanged. Creation turns the repeats on; DisableFieldsAlwaysSend later ends them for the two
 * handshake flags but not for the score.
 */
#include "framework/players/TQPlayerState.h"

namespace TQ_GameplayFramework {

void TQPlayerState::Describe(TypeBuilder<TQPlayerState>& type) {
    type.Name("TQ_GameplayFramework.TQPlayerState").Base<TQReplicatedBehaviour>();
    type.Field("Score", &TQPlayerState::Score, kReliable);
    // The two handshake flags go unreliably: while they are repeated, a later update makes up for
    // a lost one.
    type.Field("isLoadedIntoGame", &TQPlayerState::isLoadedIntoGame, kUnreliable);
    type.Field("isReadyToPlay", &TQPlayerState::isReadyToPlay, kUnreliable);
    type.Field("isCinematic", &TQPlayerState::isCinematic, kReliable);
    type.Field("hasFinished", &TQPlayerState::hasFinished, kReliable);
    type.Field("hasCompletedTrack", &TQPlayerState::hasCompletedTrack, kReliable);
}

void TQPlayerState::OnCreate() {
    TQReplicatedBehaviour::OnCreate();
    SetHandshakeAlwaysSent(true);
    // In the run the other player takes only records as news: one who stands still must still be heard of.
    SetFieldAlwaysSendEnabled("Score", true);
}

// The names must match those given in Describe, which is how the fields are found.
void TQPlayerState::SetHandshakeAlwaysSent(bool alwaysSend) {
    SetFieldAlwaysSendEnabled("isReadyToPlay", alwaysSend);
    SetFieldAlwaysSendEnabled("isLoadedIntoGame", alwaysSend);
}

std::string TQPlayerState::ToString() const {
    // Falls back on the object's name while no player info is assigned.
    return PlayerInfo ? PlayerInfo->GetName() : Name();
}

} // namespace TQ_GameplayFramework
