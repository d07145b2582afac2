#pragma once

#include "engine/core/Reflection.h"
#include "framework/replication/ReplicationChannel.h"

#include <utility>

namespace TQ_GameplayFramework {

/// The flags of a game that every participant must agree on, and the start handshake that sets the first of them.
class GameFlags {
public:
    double ElapsedGameMinutes() const { return ElapsedGameTime / 60.0; }
    double TimeRemainingMinutes() const { return TimeRemaining / 60.0; }

    bool MatchInProgress = false; ///< from the spawning of the pawns to the exit
    bool WaitingToStart = true;
    bool GameOver = false;
    bool GameExiting = false;
    bool GamePaused = false;
    bool AllPlayersReady = false; ///< the countdown has begun
    bool GameStartUnlock = false; ///< the countdown is over
    bool SkipGameIntro = false;
    double ElapsedGameTime = 0.0; ///< seconds
    double TimeRemaining = 0.0;   ///< seconds
    bool TimeRunOut = false;
    float StartCountdownTimer = 4.0f; ///< seconds

protected:
    /// Seconds from the decision to skip the intro until it is skipped.
    static constexpr float kIntroSkipDelay = 0.25f;

    /// The flags that a table from the host has just set.
    struct HostNews {
        bool countdownBegan;
        bool startUnlocked;
        bool introSkipped;
        bool gameOver;
        bool timeRanOut;
    };

    template <class State>
    static void DescribeFlags(TypeBuilder<State>& type) {
        type.Field("MatchInProgress", &GameFlags::MatchInProgress, kReliable);
        type.Field("WaitingToStart", &GameFlags::WaitingToStart, kReliable);
        type.Field("GameOver", &GameFlags::GameOver, kReliable);
        type.Field("GameExiting", &GameFlags::GameExiting, kReliable);
        type.Field("GamePaused", &GameFlags::GamePaused, kReliable);
        type.Field("AllPlayersReady", &GameFlags::AllPlayersReady, kReliable);
        type.Field("GameStartUnlock", &GameFlags::GameStartUnlock, kReliable);
        type.Field("SkipGameIntro", &GameFlags::SkipGameIntro, kReliable);
        type.Field("ElapsedGameTime", &GameFlags::ElapsedGameTime, kReliable);
        type.Field("TimeRemaining", &GameFlags::TimeRemaining, kReliable);
        type.Field("TimeRunOut", &GameFlags::TimeRunOut, kReliable);
        type.Field("StartCountdownTimer", &GameFlags::StartCountdownTimer);
    }

    /// True once: when all the players have loaded and one of them is ready.
    bool DecideToSkipIntro(const auto& players) {
        if (SkipGameIntro)
            return false;
        SkipGameIntro = std::ranges::all_of(players, [](const auto& player) { return player->isLoadedIntoGame; }) &&
                        std::ranges::any_of(players, [](const auto& player) { return player->isReadyToPlay; });
        return SkipGameIntro;
    }

    /// True once: when the intro has been skipped and is over for every player.
    bool DecideToCountDown(const auto& players) {
        if (AllPlayersReady || !SkipGameIntro)
            return false;
        AllPlayersReady = std::ranges::none_of(players, [](const auto& player) { return player->isCinematic; });
        return AllPlayersReady;
    }

    /// Also shortens the countdown by the time that news of it took, so that it ends together with the host's.
    /// Each word is news once: a table that says again what an earlier one said starts nothing a second time.
    HostNews ReadHostNews(float travelTime, const Table& updatedVars) {
        const auto wasJustSet = [&](std::string_view name, bool flag, bool& heard) {
            if (!updatedVars.Contains(name))
                return false;
            const bool wasHeard = std::exchange(heard, flag);
            return flag && !wasHeard;
        };
        const HostNews news{.countdownBegan = wasJustSet("AllPlayersReady", AllPlayersReady, m_heard.countdownBegan),
                            .startUnlocked = wasJustSet("GameStartUnlock", GameStartUnlock, m_heard.startUnlocked),
                            .introSkipped = wasJustSet("SkipGameIntro", SkipGameIntro, m_heard.introSkipped),
                            .gameOver = wasJustSet("GameOver", GameOver, m_heard.gameOver),
                            .timeRanOut = wasJustSet("TimeRunOut", TimeRunOut, m_heard.timeRanOut)};
        if (news.countdownBegan)
            StartCountdownTimer -= travelTime;
        return news;
    }

private:
    HostNews m_heard{}; ///< what the host's tables have said so far
};

} // namespace TQ_GameplayFramework
