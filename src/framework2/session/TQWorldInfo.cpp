/*
 * Makes the game for each loaded level and keeps the world object across scenes. A pending start
 * info names the game's template; without one, the level's default is used. InstantiateGame clones
 * the template, applies the start info and announces the game, while ReloadLevel queues the same
 * template again before it loads the current level.
 */
#include "framework2/session/TQWorldInfo.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "framework2/level/TQLevelInfo.h"
#include "framework2/session/TQGameDatabase.h"

namespace TQGameplay {

namespace {

void ApplyStartInfo(TQGame& game, const TQGameStartInfo& start) {
    game.isReplay = start.IsReplay;
    game.isMultiplayerGame = start.IsMultiplayer;
    game.isBlackDiamondMode = start.isBlackDiamondMode;
    for (const GameParam& param : start.GameParams) {
        const Field* field = game.GetType().FindField(param.varName);
        // Names that match no field, or a field without the marker, are passed over silently, so
        // start parameters reach only the fields that a game opens to them.
        if (field && field->Marker<GameParamTarget>())
            param.ApplyTo(game.Record());
    }
}

} // namespace

void TQWorldInfo::Describe(TypeBuilder<TQWorldInfo>& type) {
    type.Name("TQGameplay.TQWorldInfo").Base<TQFrameworkBehaviour>();
}

TQWorldInfo* TQWorldInfo::Instance() {
    if (!s_instance && !ApplicationQuitting()) {
        s_instance = &Scenes::Create("WorldInfo").AddComponent<TQWorldInfo>();
        s_instance->GetObject().KeepAcrossScenes();
    }
    return s_instance;
}

bool TQWorldInfo::ApplicationQuitting() {
    return Engine::IsShuttingDown();
}

void TQWorldInfo::AddPlayersInitListener(const Object* owner, std::function<void()> listener) {
    // Looks at s_instance directly, so registering a listener does not itself create the world.
    if (s_instance && !s_instance->GetPlayers().empty())
        listener();
    else
        s_onPlayersInit.Subscribe(owner, std::move(listener));
}

void TQWorldInfo::AddPlayer(std::shared_ptr<TQPlayerInfo> player) {
    // Must be read before the player is added. Listeners then run with the player already in the
    // roster, and clearing the event afterwards keeps them from being called for later players.
    const bool isFirst = GetPlayers().empty();
    PlayerRoster::AddPlayer(std::move(player));
    if (isFirst) {
        s_onPlayersInit.Raise();
        s_onPlayersInit.Clear();
    }
}

void TQWorldInfo::ClearNetworkInterface() {
    ShutDownNetwork();
    WorldLinks::ClearNetworkInterface();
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

void TQWorldInfo::OnLevelLoaded() {
    // Raised first, because InstantiateGame empties the pending game when it makes one.
    OnSceneChangeEvent.Raise(GetPendingGame());
    InstantiateGame();
}

void TQWorldInfo::InstantiateGame() {
    // OnBegin and OnLevelLoaded both lead here, so this check stops a second game from being made.
    if (!TQLevelInfo::Instance() || m_activeGame)
        return;
    Log::Info("INSTANTIATING GAME. IS PENDING GAME NULL: {}", m_pendingGame ? "TQGameplay.TQGameStartInfo" : "");
    TQGame* prefab = ChooseGamePrefab();
    if (!prefab)
        return;

    TQGame& game = *prefab->GetObject().Clone().GetComponent<TQGame>();
    m_activeGame = &game;
    m_activeGamePrefab = prefab;
    // Taking the start info out as it is applied keeps it from being used again for the next
    // level.
    if (const std::optional<TQGameStartInfo> start = std::exchange(m_pendingGame, std::nullopt))
        ApplyStartInfo(game, *start);
    // Must follow ApplyStartInfo, which sets isReplay. A replay leaves the recorder's contents
    // alone.
    if (!game.isReplay)
        ReplayDispatcher().ClearReplayRecorder();
    OnGameInstantiate.Raise(game);
}

TQGame* TQWorldInfo::ChooseGamePrefab() const {
    if (m_pendingGame) {
        TQGame* named = TQGameDatabase::GetGameModePrefabByName(m_pendingGame->GameModePrefab);
        if (!named)
            Log::Error("Error: The game database has no game mode named \"{}\".", m_pendingGame->GameModePrefab);
        // A name that is not found gives null rather than the level's default, so no other mode
        // starts in its place.
        return named;
    }
    Log::Info("No pending game");
    TQGame* fallback = TQLevelInfo::Instance()->DefaultGameModePrefab();
    if (!fallback)
        Log::Error("Error: No pending game, or LevelInfo default game specified.");
    return fallback;
}

void TQWorldInfo::ReloadLevel(bool asReplay, const Event<const std::string&>& customLoader) {
    if (!m_activeGamePrefab) {
        Log::Error("Error: There is no game to {}.", asReplay ? "replay" : "restart");
        return;
    }
    // Set before loading starts, so that the new level finds it, even when a subscriber does the
    // loading.
    m_pendingGame = TQGameStartInfo{.GameModePrefab = m_activeGamePrefab->Name(), .IsReplay = asReplay};
    if (const std::string level = Scenes::Current(); customLoader.HasSubscribers())
        customLoader.Raise(level);
    else
        Scenes::Load(level);
}

} // namespace TQGameplay
