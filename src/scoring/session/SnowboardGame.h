#pragma once

#include <optional>
#include <vector>

#include "framework/players/TQAchievement.h"
#include "framework/session/TQGame.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"

namespace TQ_SnowboardGame {

class SnowboardPlayerState;

/// One ride on one track: intro, countdown, the run, its end by the finish line or the clock, and then its replay.
/// The template says which mode it is, how long it lasts and what it pays.
class SnowboardGame : public TQGame {
public:
    using Goals = std::vector<Handle<TQAchievement>>;

    static void Describe(TypeBuilder<SnowboardGame>& type);

    /// A match whose run has not begun this long after its level loaded is given up as a lost connection. An honest
    /// start needs well under half of it: the opponent's load, which runs in the background and takes seconds (its
    /// heartbeats go on meanwhile, so only this limit bounds it), the second by which the host starts loading after
    /// the guest, an intro of about ten seconds when nobody skips it, its fade and the four-second countdown.
    static constexpr float kSecondsToStartMatch = 60.0f;
    /// A match whose run goes on this long past its time limit is given up as a lost connection, since only the host
    /// ends it. An honest host's end comes at most one of its sends (a quarter of a second) past the limit as a guest
    /// counts it, because the guest's run begins when the host's word of that comes; a poor line that is slower at the
    /// end than at the start adds a second or two. This is about twice that.
    static constexpr float kSecondsPastTimeLimit = 5.0f;

    /// The game of the loaded level, or null.
    static SnowboardGame* Active();
    /// Where a rider who is stuck or out of bounds goes back on the course.
    static TQSpawnInfo FindRespawnPoint(const TQController& controller);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnBegin() override;
    void Tick() override;
    void OnAppPause(bool paused) override;

    void SetupPlayer(const std::shared_ptr<TQPlayerInfo>& playerInfo) override;
    void OnGameStart() override;
    void StartGame() override;
    void BeginStartCountdownGameTimer(float seconds) override;
    void EndStartCountdown() override { CountdownTimerOver(); }
    bool CheckForGameWin() override;
    /// Riders who have not reached the finish lose their score.
    void GameTimeOver() override;
    void EndGame() override;
    void ExitGame() override;
    void StartReplay() override;
    void EndReplay() override;
    void PauseGame() override;
    void ResumeGame() override;
    TQSpawnInfo FindSpawnLocation(TQController& controller) override;
    eSnowboardGameMode GameMode() const override { return m_gameMode; }
    std::string FindLevelID(std::string_view sceneName) const override;

    bool IsTutorial() const { return m_gameMode == eSnowboardGameMode::Tutorial; }
    virtual bool GameSupportsNativeAchievements() const { return true; }

    void PawnReachedFinish(const TQPawn& pawn);
    /// Marks the local riders who are still on their way as finished.
    void StopLocalPlayers();
    void SpawnDeadPawns();
    /// Readies the colliders around each rider, once the intro is over.
    void InitCollisionCullers() const;

    /// The instances of the objectives that were still open when the ride began.
    const Goals& ActiveObjectives() const { return m_activeObjectives; }
    /// The templates of those that were not.
    const Goals& CompletedObjectives() const { return m_completedObjectives; }
    /// The instances of the global achievements that this ride could unlock.
    const Goals& ActiveAchievements() const { return m_activeAchievements; }
    bool AreAllActiveObjectivesUnlocked() const;

    // The EXP for a score, with and without the fixed part for a completed ride. Templates answer too.
    std::int64_t GetLevelGain(std::int64_t score) const { return GetLevelGainWithoutBase(score) + m_completionExpGain; }
    std::int64_t GetLevelGainWithoutBase(std::int64_t score) const;

protected:
    /// The templates of the objectives that the mode adds to the track's own.
    virtual std::vector<TQAchievement*> GetGameModeAchievements(const SnowboardPlayerProfile& /*profile*/) const {
        return {};
    }

private:
    void OnGameInitialize() { FrameworkEvent(TQFrameworkConst::EVENT_GAMESTART); }
    void OnGameEnd();

    // The start
    void ApplyLevelOverride();
    void BeginTutorial();
    void OfferRemoteTrickList();
    void RemoveRiderShadows();
    void RegisterCinematicViewpoints();
    void UnregisterCinematicViewpoints();
    void OnCutsceneOver(SnowboardPlayerState& playerState);
    /// Once, at the end of the countdown or at the host's word that the start is unlocked, whichever is first.
    void CountdownTimerOver();
    TQSpawnInfo FindInitialSpawnPoint(TQController& controller) const;

    // Goals
    void CreateGoals(SnowboardPlayerProfile& profile);
    void AddObjective(TQAchievement& prefab, SnowboardPlayerProfile& profile);
    TQAchievement& InstantiateGoal(const TQAchievement& prefab, SnowboardPlayerProfile& profile) const;
    void OnActiveObjectiveUnlockedQP();

    // The run and its end
    void ServeRespawnRequests();
    /// Ends a match whose opponent has gone quiet, has not let the run begin or has not let it end.
    void DropSilentOpponent();
    /// Says why in the log.
    bool IsOpponentGone(const TQGameState& state) const;
    /// The game time since which some opponent's rider has not been heard of; only in the run.
    float LastNewsOfOpponents() const;
    std::vector<TQPlayerState*> UnfinishedLocalPlayers() const;
    void SingleplayerWinAnimationCheck() const;
    void MultiplayerWinAnimationCheck() const;

    eSnowboardGameMode m_gameMode = eSnowboardGameMode::None;
    int m_completionExpGain = 0;
    float m_completionExpGainMinRatio = 0.1f;   ///< EXP a point, for the lowest scores
    float m_completionExpGainMaxRatio = 0.075f; ///< and for those that reach the next field
    float m_maxPointsForEXP = 0.0f;
    float m_secondsToTimeoutDuringGame = 10.0f; ///< of silence from the other rider; in the run, of word of its rider

    Goals m_activeObjectives;
    Goals m_completedObjectives;
    Goals m_activeAchievements;
    Handle<SceneObject> m_trickList;
    float m_loadedAt = 0.0f;           ///< game time
    std::optional<float> m_runBeganAt; ///< game time, once the countdown is over
    bool m_hasStarted = false;
    bool m_hasCountedDown = false;
    bool m_hasReactedToEnd = false; ///< the riders have shown what they made of it
    bool m_hasDisconnected = false;
};

} // namespace TQ_SnowboardGame
