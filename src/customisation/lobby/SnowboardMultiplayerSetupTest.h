#pragma once

#include "framework/session/TQFrameworkBehaviour.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame {

/// For test scenes: joins a public Freestyle match without going through the lobby.
class SnowboardMultiplayerSetupTest : public TQFrameworkBehaviour {
public:
    static constexpr char COMMMAND_STARTGAME[] = "StartGame";

    static void Describe(TypeBuilder<SnowboardMultiplayerSetupTest>& type);

    void OnBegin() override;
    void StartGame();

    std::string SceneToLoad = "PlayerTestScene";
    std::string gameModePrefab = "SnowboardGame";

private:
    std::vector<std::string> m_scenes; ///< of this build
};

} // namespace TQ_SnowboardGame
