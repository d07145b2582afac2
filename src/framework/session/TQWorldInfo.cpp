/*
 * Keeps one world object alive across scenes and makes a game for each level that loads. A pending
 * game, set beforehand, is used up by the next level; without one, the level's default template is
 * cloned. StartReplay and RestartGame work by the same path: they describe the active game as the
 * new pending game and load the scene again. The active game and its template are held by handles,
 * which read as null once their object is gone.
 */
#include "framework/session/TQWorldInfo.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "framework/level/TQLevelInfo.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQGameDatabase.h"

namespace TQ_GameplayFramework {

void TQWorldInfo::Describe(TypeBuilder<TQWorldInfo>& type) {
    type.Name("TQ_GameplayFramework.TQWorldInfo").Base<TQFrameworkBehaviour>();
}

TQWorldInfo* TQWorldInfo::Instance() {
    static Handle<TQWorldInfo> instance;
    // If the object has been destroyed, the next call makes a new one. Quitting stops only the
    // making: an instance that is still there is returned.
    if (!instance && !ApplicationQuitting()) {
        SceneObject& object = Scenes::Create("WorldInfo");
        // Without this the pending game would be lost with the old scene, before the new level
        // could use it.
        object.KeepAcrossScenes();
        instance = &object.AddComponent<TQWorldInfo>();
    }
    return instance;
}

bool TQWorldInfo::ApplicationQuitting() {
    return Engine::IsShuttingDown();
}

void TQWorldInfo::OnLevelLoaded() {
    // The event comes first because InstantiateGame uses up the pending game, and subscribers
    // would then be handed null.
    OnSceneChangeEvent.Raise(GetPendingGame());
    InstantiateGame();
}

TQGame* TQWorldInfo::ActiveGame() const {
    return m_activeGame;
}

TQGame* TQWorldInfo::ActiveGamePrefab() const {
    return m_activeGamePrefab;
}

void TQWorldInfo::setActiveGame(TQGame* game) {
    m_activeGame = game;
}

void TQWorldInfo::InstantiateGame() {
    const TQLevelInfo* level = TQLevelInfo::Instance();
    // OnBegin and OnLevelLoaded both lead here, so the second call for a level finds an active
    // game and leaves it alone.
    if (!level || m_activeGame)
        return;

    Log::Info("INSTANTIATING GAME. IS PENDING GAME NULL: {}", m_pendingGame ? TypeOf<TQGameStartInfo>().Name() : "");
    const TQGame* game = m_pendingGame ? CreatePendingGame() : CreateDefaultGame(level->GetDefaultGameModePrefab());
    // A replay needs the recording that it is about to show, so only an ordinary game clears it.
    if (game && !game->IsReplay())
        ReplayDispatcher().ClearReplayRecorder();
}

TQGame* TQWorldInfo::CreatePendingGame() {
    const TQGameStartInfo start = *m_pendingGame;
    TQGame* prefab = TQGameDatabase::GetGameModePrefabByName(start.GameModePrefab);
    if (!prefab) {
        Log::Error("Error: The game database has no game mode named \"{}\".", start.GameModePrefab);
        return nullptr;
    }

    TQGame& game = CreateGame(*prefab);
    game.SetSceneToLoadOnExit(start.GameOverScene);
    game.SetSceneToLoadOnQuit(start.GameQuitScene);
    game.SetIsReplay(start.IsReplay);
    game.SetIsMultiplayerGame(start.IsMultiplayer);
    // The parameters come after the setters, so they have the last word on a field that both set.
    for (const GameParam& param : start.GameParams)
        param.ApplyTo(game.Record());
    // Used up, so that the level after this one does not start the same game again.
    m_pendingGame.reset();
    return &game;
}

TQGame* TQWorldInfo::CreateDefaultGame(TQGame* prefab) {
    Log::Info("No pending game");
    if (!prefab) {
        Log::Error("Error: No pending game, or LevelInfo default game specified.");
        return nullptr;
    }
    return &CreateGame(*prefab);
}

TQGame& TQWorldInfo::CreateGame(TQGame& prefab) {
    m_activeGame = prefab.GetObject().Clone().GetComponent<TQGame>();
    m_activeGamePrefab = &prefab;
    return *m_activeGame;
}

void TQWorldInfo::StartReplay() {
    ReloadLevel(true, CustomStartReplay);
}

void TQWorldInfo::RestartGame() {
    ReloadLevel(false, CustomRestartLevel);
}

void TQWorldInfo::ReloadLevel(bool asReplay, const Event<const std::string&>& customLoader) {
    if (!m_activeGame || !m_activeGamePrefab) {
        Log::Error("Error: There is no game to {}.", asReplay ? "replay" : "restart");
        return;
    }
    // The template travels by name and is looked up in TQGameDatabase after the load. A game made
    // from a level's default template must therefore be listed there too, or it cannot be
    // restarted or replayed.
    m_pendingGame = TQGameStartInfo{.GameModePrefab = m_activeGamePrefab->Name(),
                                    .GameOverScene = m_activeGame->GetSceneToLoadOnExit(),
                                    .GameQuitScene = m_activeGame->GetSceneToLoadOnQuit(),
                                    .IsReplay = asReplay};
    const std::string level = Scenes::Current();
    if (customLoader.HasSubscribers())
        customLoader.Raise(level);
    else
        Scenes::Load(level);
}

void TQWorldInfo::QuitGame(bool forceClose) {
    if (!m_activeGame) {
        Log::Error("Error: There is no game to quit.");
        return;
    }
    Scenes::Load(forceClose ? m_activeGame->GetSceneToLoadOnQuit() : m_activeGame->GetSceneToLoadOnExit());
}

void TQWorldInfo::GUILog(std::string_view message) {
    m_guiLogMessage.append(message).push_back('\n');
}

} // namespace TQ_GameplayFramework
