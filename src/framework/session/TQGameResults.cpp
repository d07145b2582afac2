/*
 * Takes a snapshot of a game for the results screens, copying from the game state, the world and
 * the active game while they still exist.
 */
#include "framework/session/TQGameResults.h"

#include "engine/scene/Scenes.h"
#include "framework/quality/LowResScenes.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQGameState.h"
#include "framework/session/TQWorldInfo.h"

namespace TQ_GameplayFramework {

TQGameResults::TQGameResults(const TQGameState* gameState) {
    // Instance() makes the world object on first use, so it is asked only when there is a state to
    // report.
    const TQWorldInfo* world = gameState ? TQWorldInfo::Instance() : nullptr;
    const TQGame* game = world ? world->ActiveGame() : nullptr;
    if (!game)
        return;

    for (const TQPlayerState* player : gameState->Players())
        playerStateList.push_back(player->CreatePlayerResults());
    isMultiplayerGame = world->HasNetworkConnected();
    // The multiplayer interface is touched only when a network is connected.
    isPrivateMatch = isMultiplayerGame && world->MultiplayerInterface()->IsPrivate();
    gameMode = game->GameMode();
    isMatchComplete = gameState->GameOver;
    didTimeRunOut = gameState->TimeRunOut;
    levelName = Scenes::Current();
    levelID = game->FindLevelID(WithoutLowResSuffix(levelName));
}

} // namespace TQ_GameplayFramework
