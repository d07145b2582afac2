/*
 * Takes a snapshot of a game's outcome. The constructor gathers each player's results, the network
 * status and the end flags, and LocalPlayerResults later searches that list.
 */
#include "framework2/session/TQGameResults.h"

#include "engine/scene/Scenes.h"
#include "framework2/session/TQGameState.h"
#include "framework2/session/TQWorldInfo.h"

namespace TQGameplay {

TQGameResults::TQGameResults(const TQGameState* gameState) {
    const TQWorldInfo* world = gameState ? TQWorldInfo::Instance() : nullptr;
    if (!world || !world->ActiveGame())
        return;

    for (const TQPlayerState* player : gameState->PlayerStates) {
        if (player)
            playerStateList.push_back(player->CreatePlayerResults());
    }
    isMultiplayerGame = world->HasNetworkConnected();
    // The multiplayer interface is asked only once a connection is known to exist.
    isPrivateMatch = isMultiplayerGame && world->MultiplayerInterface()->IsPrivate();
    isMatchComplete = gameState->GameOver;
    didTimeRunOut = gameState->TimeRunOut;
    levelName = Scenes::Current();
}

TQPlayerResults* TQGameResults::LocalPlayerResults() const {
    // Searches for the first entry whose isRemote equals false. The list keeps ownership of the
    // result.
    const auto local = std::ranges::find(playerStateList, false, &TQPlayerResults::isRemote);
    return local == playerStateList.end() ? nullptr : local->get();
}

} // namespace TQGameplay
