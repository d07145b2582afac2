#pragma once

#include <memory>
#include <optional>

#include "frontend/results/SessionAwards.h"

namespace TQ_GameplayFramework {
struct TQPlayerResults;
}

namespace TQ_SnowboardGame::UI {

/// Enters one finished session into the career. Its steps may be asked for again, and in any order: nothing is entered
/// twice, neither by this ledger nor by a later one of the same session.
class SessionLedger {
public:
    /// Nothing when the world holds no results of a local rider on a known track.
    static std::optional<SessionLedger> OfLastSession();

    const TQGameResults& Game() const { return *m_game; }
    const SnowboardPlayerResults& Rider() const { return *m_rider; }
    /// The one that was ridden. For a match's guest that need not be the one chosen in the lobby.
    const SnowboardLevelDefinition& Track() const { return *m_track; }
    /// Null when there was none.
    const TQPlayerResults* Opponent() const;
    /// An earlier ledger has paid this session, so this one does nothing.
    bool WasSettledBefore() const { return m_wasSettledBefore; }

    /// Career points, counters, the high score, the next track, and the achievements that these complete.
    void Book();
    /// To the games service, or else to the local boards and, if the player allows it, the online ones.
    void PostScores();
    /// Adds whatever of CurrentExpGain the profile has not had yet.
    void Pay();
    /// All three, with the achievements that wait to be announced. For a game that is about to be closed.
    void Settle();

    std::int64_t LevelExp() const { return m_levelExp; }
    std::int64_t CurrentExpGain() const;
    // Known once booked.
    std::int64_t ObjectiveExp() const { return bonusObjectiveEXP; }
    std::int64_t CareerBefore() const { return cachedCareerTotal; }
    bool BeatHighScore() const { return m_beatHighScore; }

    /// The daily reward, which was paid when it was collected: it counts in CurrentExpGain, and Pay leaves it.
    void CountDailyReward(std::int64_t exp) {
        m_dailyRewardExp += exp;
        m_paid += exp;
    }

    std::int64_t bonusAchievementEXP = 0;

private:
    SessionLedger(std::shared_ptr<TQGameResults> game, SnowboardPlayerResults& rider,
                  const SnowboardLevelDefinition& track);

    void UnlockNextTrack() const;
    void ReportToGamesService() const;
    void SubmitLocalScore() const;
    void SubmitOnlineScore() const;

    std::shared_ptr<TQGameResults> m_game;
    SnowboardPlayerResults* m_rider; ///< belongs to `m_game`
    const SnowboardLevelDefinition* m_track;

    bool m_wasSettledBefore;
    bool m_isBooked = false;
    bool m_isPosted = false;
    bool m_beatHighScore = false;
    std::int64_t m_paid = 0;
    std::int64_t m_dailyRewardExp = 0;
    std::int64_t m_levelExp = 0;
    std::int64_t bonusObjectiveEXP = 0;
    std::int64_t cachedCareerTotal = 0;
};

} // namespace TQ_SnowboardGame::UI
