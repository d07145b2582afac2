#pragma once

#include "framework/players/TQAchievement.h"
#include "framework/players/TQController.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"

namespace TQ_SnowboardGame {

class SnowboardPlayerState;
class SnowboardScoringTrick;

/// What objectives and achievements share: an instance in a ride has an owner, and hears each trick that the owner
/// scores. A template has no owner, and can only go by what the profile holds.
class SnowboardGoal : public TQAchievement {
public:
    static void Describe(TypeBuilder<SnowboardGoal>& type);

    void OnDeactivate() override;

    void SetOwnerAfterInstantiation(TQPlayerProfile& profile) override;
    bool IsUnlocked(TQPlayerProfile& profile) final {
        return CheckUnlocked(dynamic_cast<SnowboardPlayerProfile&>(profile));
    }
    std::string GetAchievementProgressString(TQPlayerProfile& profile) const final {
        return DescribeProgress(dynamic_cast<SnowboardPlayerProfile&>(profile));
    }

protected:
    virtual bool CheckUnlocked(SnowboardPlayerProfile& profile) = 0;
    virtual bool IsMet(SnowboardPlayerProfile& profile) const = 0;
    virtual std::string DescribeProgress(SnowboardPlayerProfile& /*profile*/) const { return {}; }

    /// Takes note of a trick that the score already includes. The goal is checked right after.
    virtual void CountTrick(const SnowboardScoringTrick& /*trick*/) {}
    /// Unlocks the goal for its owner, if it has one and has been met.
    void CheckForOwner();
    /// Null on a template.
    SnowboardPlayerState* Owner() const;

private:
    void OnPawnPossess(TQPawn& pawn);
    void OnPawnUnpossess(TQPawn& pawn);
    void OnPointsAdded(const SnowboardScoringTrick& trick);

    Handle<TQController> m_controller;
};

} // namespace TQ_SnowboardGame
