#include "framework/session/TQWorldInfo.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "framework/level/TQLevelInfo.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQGameDatabase.h"
#include "framework/table/TQHashSerialization.h"

namespace TQ_GameplayFramework {

namespace {

void ApplyGameParam(TQGame& game, const GameParam& param) {
    const RecordRef record = game.Record();
    const Field* field = record.type->FindField(param.varName);
    if (!field)
        return;
    try {
        TQHashSerialization::WriteValue(field->Of(record.data), param.value);
    } catch (const TableError& error) {
        Log::Error("Error: Game parameter {}: {}", param.varName, error.what());
    }
}

} // namespace

void TQWorldInfo::Describe(TypeBuilder<TQWorldInfo>& type) {
    type.Name("TQ_GameplayFramework.TQWorldInfo").Base<TQFrameworkBehaviour>();
}

TQWorldInfo* TQWorldInfo::Instance() {
    static Handle<TQWorldInfo> instance;
    if (!instance && !ApplicationQuitting()) {
        SceneObject& object = Scenes::Create("WorldInfo");
        object.KeepAcrossScenes();
        instance = &object.AddComponent<TQWorldInfo>();
    }
    return instance;
}

bool TQWorldInfo::ApplicationQuitting() {
    return Engine::IsShuttingDown();
}

void TQWorldInfo::OnLevelLoaded() {
    OnSceneChangeEvent.Raise(GetPendingGame());
    InstantiateGame();
}

void TQWorldInfo::PhysicsTick() {
    ++s_globalFixedFrameCount;
    m_replayDispatcher.PhysicsTick();
    // A copy, because a handler of what arrives may drop the interface.
    if (const std::shared_ptr<TQMultiplayerInterface> network = m_networkInterface)
        network->NetUpdate();
}

void TQWorldInfo::OnRemoved() {
    if (const std::shared_ptr<TQMultiplayerInterface> network = m_networkInterface)
        network->ShutDown();
}

void TQWorldInfo::RemovePlayer(const std::shared_ptr<TQPlayerInfo>& player) {
    if (const auto found = std::ranges::find(m_players, player); found != m_players.end())
        m_players.erase(found);
}

void TQWorldInfo::RemoveRemotePlayers() {
    m_players = GetLocalPlayers();
}

TQWorldInfo::PlayerList TQWorldInfo::GetLocalPlayers() const {
    PlayerList local = m_players;
    std::erase_if(local, [](const auto& player) { return !player || player->IsRemote(); });
    return local;
}

void TQWorldInfo::SetDetfaultPlayerType(const Type& type) {
    const Type& base = TypeOf<TQPlayerInfo>();
    if (&type == &base || !type.IsA(base)) {
        Log::Error("Error: Attempt to set default player type failed. Specified type is not a subclass of {}",
                   base.Name());
        return;
    }
    s_defaultPlayerInfoType = &type;
}

const Type& TQWorldInfo::DefaultPlayerInfoType() {
    return s_defaultPlayerInfoType ? *s_defaultPlayerInfoType : TypeOf<TQPlayerInfo>();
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
    if (!level || m_activeGame)
        return;

    Log::Info("INSTANTIATING GAME. IS PENDING GAME NULL: {}", m_pendingGame ? TypeOf<TQGameStartInfo>().Name() : "");
    const TQGame* game = m_pendingGame ? CreatePendingGame() : CreateDefaultGame(level->GetDefaultGameModePrefab());
    if (game && !game->IsReplay())
        m_replayDispatcher.ClearReplayRecorder();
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
    for (const GameParam& param : start.GameParams)
        ApplyGameParam(game, param);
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

void TQWorldInfo::StopReplay() {
    m_replayDispatcher.StopPlayback();
}

void TQWorldInfo::QuitGame(bool forceClose) {
    Scenes::Load(forceClose ? m_activeGame->GetSceneToLoadOnQuit() : m_activeGame->GetSceneToLoadOnExit());
}

eNetworkMode TQWorldInfo::NetMode() const {
    return m_networkInterface ? m_networkInterface->NetMode() : eNetworkMode::None;
}

void TQWorldInfo::SetNetMode(eNetworkMode mode) {
    if (m_networkInterface)
        m_networkInterface->SetNetMode(mode);
}

bool TQWorldInfo::HasNetworkConnected() const {
    return m_networkInterface && m_networkInterface->HasNetworkAgent();
}

TQMultiplayerInterface* TQWorldInfo::MultiplayerInterface() const {
    if (!m_networkInterface)
        Log::Error("Error: A network interface has not been created");
    return m_networkInterface.get();
}

void TQWorldInfo::SetNetworkInterface(std::shared_ptr<TQMultiplayerInterface> newInterface) {
    m_networkInterface = std::move(newInterface);
}

void TQWorldInfo::SendHash(const NetworkHashPtr& record, bool isReliable, bool forReplay) {
    if (forReplay)
        m_replayDispatcher.DispatchHash(record, isReliable);
    else if (HasNetworkConnected())
        m_networkInterface->DispatchHash(record, isReliable);
}

void TQWorldInfo::GUILog(std::string_view message) {
    m_guiLogMessage.append(message).push_back('\n');
}

} // namespace TQ_GameplayFramework
