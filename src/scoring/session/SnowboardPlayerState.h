#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/players/TQPlayerState.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"

namespace TQ_GameplayFramework {
class TQPawn;
}

namespace TQ_SnowboardGame {

class SnowboardScoringTrick;

/// One rider's score and tricks in one game. Only a local, live rider scores from tricks; the score of any other
/// arrives by replication, and is taken as the nearest score that a run can make.
class SnowboardPlayerState : public TQPlayerState {
public:
    using TrickList = std::vector<std::shared_ptr<const SnowboardScoringTrick>>;

    static void Describe(TypeBuilder<SnowboardPlayerState>& type);

    /// Null when there is no controller, or it has no such state.
    static SnowboardPlayerState* Of(const TQController* controller);

    void OnBegin() override;
    void OnDrawDebug() override;
    std::shared_ptr<TQPlayerResults> CreatePlayerResults() const override;

    /// Null for a remote rider.
    SnowboardPlayerProfile* Profile() const;
    /// For a local rider: the score stops at the top that a run can make.
    void AddPoints(std::int64_t points);

    /// The share of its points that a trick loses for starting near where recent ones landed.
    float GetDistancePenalty(Vector3 trickStartPosition) const;
    const TrickList& ConsumedTricks() const { return m_arConsumedTricks; }
    std::int64_t GetBestCombo() const;
    float GetLongestGrab() const;
    float GetLongestSlide() const;
    float GetLongestAir() const;

    // What this game has unlocked.
    std::vector<int> unlockedItems; ///< letters, by index
    std::vector<std::string> unlockedObjectives;
    std::vector<std::string> unlockedAchievements;

private:
    void TakeInPeerValues() override;
    void OnPawnPosess(TQPawn& pawn);
    void OnPawnUnposess(TQPawn& pawn);
    void OnTrickPreConsumed(const SnowboardScoringTrick& trick);
    void OnTrickBailed(const SnowboardScoringTrick* trick);

    TrickList m_arConsumedTricks;
    int m_nbBailedTricks = 0;
};

} // namespace TQ_SnowboardGame
