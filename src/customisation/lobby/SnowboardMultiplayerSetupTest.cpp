/*
 * Joins a match straight from a scene: StartGame, registered for calls by name, creates a local
 * player and then asks the client from MatchServer to join.
 */
#include "customisation/lobby/SnowboardMultiplayerSetupTest.h"

#include "customisation/lobby/MatchServer.h"
#include "gamedata/SnowboardPlayerInfo.h"
#include "platform/settings/TQBuildInfo.h"

namespace TQ_SnowboardGame {

void SnowboardMultiplayerSetupTest::Describe(TypeBuilder<SnowboardMultiplayerSetupTest>& type) {
    using Self = SnowboardMultiplayerSetupTest;
    type.Name("TQ_SnowboardGame.SnowboardMultiplayerSetupTest").Base<TQFrameworkBehaviour>();
    type.Field("SceneToLoad", &Self::SceneToLoad);
    type.Field("gameModePrefab", &Self::gameModePrefab);
    type.Method(COMMMAND_STARTGAME, &Self::StartGame);
}

void SnowboardMultiplayerSetupTest::OnBegin() {
    if (const TQ_BuildInfo::TQBuildInfo* build = TQ_BuildInfo::TQBuildInfo::GetInfo())
        m_scenes = build->Scenes();
    else
        Log::Info("Can't find build info.");
}

void SnowboardMultiplayerSetupTest::StartGame() {
    // SnowboardMatchReferee::Correct casts a player to this type and throws on another, so the
    // type is set before the match is requested.
    TQWorldInfo::SetDetfaultPlayerType(TypeOf<SnowboardPlayerInfo>());
    const auto player = std::make_shared<SnowboardPlayerInfo>("Client", false, false, false);
    player->SetName("Client");
    WorldInfo()->AddPlayer(player);
    // The false asks for a public match, for which the lobby requires no host name either.
    MatchServer::InstallClient().MatchmakeJoinGame(SceneToLoad, static_cast<int>(eSnowboardGameMode::Freestyle), false,
                                                   "");
}

} // namespace TQ_SnowboardGame
