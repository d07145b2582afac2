/*
 * Base for tests that ride: it writes two small scenes, starts a track's game in one of them and
 * gives short access to the live objects. The accessors lead from the active game to its first
 * controller, and from there to the player state, the pawn and the scorer. Load starts a game,
 * SkipToGo takes it past the intro and countdown, and StandAtStart does both and then holds the
 * rider still. Tests may then move the rider or feed tricks straight to the scorer.
 */
#pragma once

#include "app/Types.h"
#include "engine/physics/RigidBody.h"
#include "framework/players/TQController.h"
#include "framework/session/TQGameState.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "riding/SnowboardPawn.h"
#include "scoring/interface/RiderHUD.h"
#include "scoring/session/SnowboardGame.h"
#include "scoring/session/SnowboardPlayerState.h"
#include "scoring/tricks/SnowboardScoringComponent.h"
#include "support/EngineTest.h"

using namespace TQ_SnowboardGame;

/// The real game templates and rider, on the real tracks or on a patch of flat snow.
class RideFixture : public EngineTest {
protected:
    static constexpr char kFirstTrack[] = "DB_FREESTYLE_ROCKIES_01";
    // Must match the position of the pickup spawner in flat_level below.
    static constexpr Vector3 kLetterPlace{20, 1, 0};
    // The centre of the finish trigger's box in flat_level, so a rider put here is inside it.
    static constexpr Vector3 kFinishPlace{0, 0, 200};

    RideFixture() {
        // Comes first because the scenes and prefabs name their components by type.
        RegisterAllTypes();
        // Games end in this scene, so it has to exist, but it needs no content.
        WriteContent("Scenes/session_results.json", R"({"children": []})");
        // The ground box is 2 high and centred at -1, which puts the snow's surface at height 0.
        // It reaches 300 units each way, well past the finish at 200.
        WriteContent("Scenes/flat_level.json", R"({"children": [
            {"components": {"TQLevelInfo": {"levelOverrides": [{"gameMode": "Halfpipe", "timeLimit": 0.1}]}}},
            {"position": [0, -1, 0], "components": {"BoxCollider": {"size": [600, 2, 600]}}},
            {"name": "start", "components": {"TQSpawnPoint": {"isInitialSpawn": true}}},
            {"position": [0, 0, 200], "components": {"BoxCollider": {"size": 20}, "SnowboardFinishTrigger": {}}},
            {"position": [20, 1, 0], "components": {"SnowboardPickupSpawner": {"pickupType": "M"}}},
            {"position": [-20, 1, 0], "extends": "Prefabs/SnowboardPickupSnowflake"},
            {"position": [-40, 1, 0], "extends": "Prefabs/SnowboardPickupSnowflake"},
            {"position": [-60, 1, 0], "extends": "Prefabs/SnowboardPickupSnowflake"},
            {"components": {"SnowflakeRandomGenerator": {"snowflakeCount": 2}}}]})");
        SnowboardConst::InitGlobal();
        Scenes::Spawn("Prefabs/SnowboardAchievementController");
    }

    static TQWorldInfo& World() { return *TQWorldInfo::Instance(); }
    static SnowboardPlayerProfile& Profile() { return *SnowboardPlayerProfile::Current(); }
    // Valid only while a game is active. The accessors look everything up anew on each call, so
    // they follow a newly loaded game where a kept reference would not.
    static SnowboardGame& Game() { return *SnowboardGame::Active(); }
    static TQGameState& State() { return *Game().GameState(); }
    static TQController& Controller() { return *Game().Controllers().front(); }
    static SnowboardPlayerState& Player() { return *SnowboardPlayerState::Of(&Controller()); }
    // The cast is to a reference, so a pawn of another type throws instead of giving null.
    static SnowboardPawn& Rider() { return dynamic_cast<SnowboardPawn&>(*Controller().Pawn()); }
    static SnowboardScoringComponent& Scorer() { return *Rider().GetComponent<SnowboardScoringComponent>(); }

    /// Plays that track's game and objectives in the given scene.
    void Load(std::string_view trackID = kFirstTrack, std::string_view scene = "flat_level") {
        // The track decides the mode, prefab and objectives, while the scene is chosen apart from
        // it. That lets any track's game run on the flat level.
        const SnowboardLevelDefinition& track = *SnowboardGameDatabase::Instance()->GetLevelDefinition(trackID);
        SnowboardConst::GAME_MODE = track.type;
        Profile().SetCurrentTrack(trackID);
        World().SetPendingGame(
            TQGameStartInfo{.GameModePrefab = track.GameModePrefab(), .GameOverScene = "session_results"});
        LoadScene(scene);
        Step(2);
    }

    void SkipToGo() {
        RiderHUD::Of(Controller())->ReadyToSkipCinematic();
        // The limit of 5 seconds leaves room for the 4 second countdown.
        ASSERT_TRUE(RunUntil([] { return State().GameStartUnlock; }, 5.0f));
    }

    /// Leaves the rider standing still and without a speed bonus, for tests that play its part to the scorer.
    void StandAtStart(std::string_view trackID = kFirstTrack) {
        Load(trackID);
        SkipToGo();
        // Has to follow SkipToGo, because the end of the countdown unlocks the input again.
        Controller().LockInput();
        RunFor(2.0f);
    }

    void MoveRider(Vector3 position) {
        Rider().GetTransform().SetPosition(position);
        // The position is set directly, so a few steps are needed for triggers to notice the
        // rider.
        Step(6);
    }

    /// Banks an air with a quick grab.
    static void LandGrab(eGrabType type = eGrabType::Indy) {
        // The order is that of a real jump: take off, grab, let go, land. The modes are passed as
        // old, then new.
        Scorer().OnPawnModeChanged(eSnowboardPawnMode::OnGround, eSnowboardPawnMode::InAir);
        Scorer().OnPawnDoGrabTrick(SnowboardGrabTrick(type));
        Scorer().OnPawnGrabTrickReleased(SnowboardGrabTrick(type));
        Scorer().OnPawnModeChanged(eSnowboardPawnMode::InAir, eSnowboardPawnMode::OnGround);
    }

    void ScoreGrab(eGrabType type = eGrabType::Indy) {
        LandGrab(type);
        // Gives the game time to take in the landed trick before the test scores another or checks
        // the result.
        RunFor(0.2f);
    }
};
