#pragma once

#include <memory>
#include <vector>

#include "riding/SnowboardPawnComponent.h"
#include "scoring/tricks/RepeatHistory.h"
#include "scoring/tricks/SnowboardScoringMultiplier.h"
#include "scoring/tricks/SnowboardScoringSpecialTrick.h"

namespace TQ_SnowboardGame {

/// Turns what the rider does into tricks and points. A trick opens at a take-off or on a rail, is banked when it ends,
/// and is consumed into the score a moment later unless the rider bails first.
class SnowboardScoringComponent : public SnowboardPawnComponent {
public:
    using Trick = SnowboardScoringTrick;

    static void Describe(TypeBuilder<SnowboardScoringComponent>& type);

    void OnCreate() override;
    void OnBegin() override;
    void LateTick() override;

    void OnPawnRespawn() override;
    void OnPawnSwitchStance(eReorientDirection) override { m_scoringMultiplier.ResetTimer(); }
    void OnPawnModeChanged(eSnowboardPawnMode previous, eSnowboardPawnMode current) override;
    void OnStartGrind(SnowboardGrindTrick grindTrick) override;
    void OnEndGrind(SnowboardGrindTrick grindTrick) override { DoEndGrind(grindTrick.GrindType()); }
    void OnPawnDoGrabTrick(SnowboardGrabTrick grabTrick) override;
    void OnPawnGrabTrickReleased(SnowboardGrabTrick grabTrick) override;
    void OnPawnLostGrindBalance() override;

    SnowboardScoringMultiplier& ScoringMultiplier() { return m_scoringMultiplier; }
    /// Null between tricks.
    const Trick* CurrentTrick() const { return m_currentTrick.get(); }
    float GetGrabPenalty(eGrabType type) const { return m_grabHistory.PenaltyFor(type); }
    float GetGrindPenalty(eGrindType type) const { return m_grindHistory.PenaltyFor(type); }
    void ClearTrickHistories();

    Event<const Trick&> OnTrickStart; ///< airs only
    /// It opened, a grab or a slide began or ended, or a count of turns went up.
    Event<const Trick&> OnTrickChanged;
    Event<const Trick&> OnTrickUpdate;      ///< each frame while it is open
    Event<const Trick&> OnTrickLanded;      ///< it is banked; one without points never is
    Event<const Trick&> OnTrickPreConsumed; ///< the score takes it here
    Event<const Trick&> OnTrickConsumed;    ///< the score and the combo have it by now
    /// Special tricks are only looked for, and paid, while this has a subscriber to announce them.
    Event<const Trick&, const SnowboardScoringActiveSpecialTrick&> OnSpecialTrick;
    /// First with the open trick or null, then with each banked one.
    Event<const Trick*> OnTrickBailed;
    Event<const Trick*> OnTrickReset;  ///< a respawn, with the open trick or null
    Event<std::int64_t> OnPointsLost;  ///< in a bail, if any were
    Event<std::int64_t> OnBalanceLost; ///< with what is left of the slide's points
    Event<> OnLanded;                  ///< back on the ground, other than from a bail

private:
    using TrickPtr = std::shared_ptr<Trick>;

    void OpenTrick();
    void UpdateCurrentTrick();
    void SpecialTricksCheck(Trick& trick);
    void ReturnToGround(eSnowboardPawnMode previous);
    void DoEndGrind(eGrindType type);
    void SaveLandedTrick();
    void CheckTrickBank();
    void ConsumeTrick(Trick& trick);
    void Bail();
    void DropTricks();

    TrickPtr m_currentTrick;
    std::vector<TrickPtr> m_arLandedTricks;
    SnowboardScoringMultiplier m_scoringMultiplier;
    RepeatHistory<eGrabType> m_grabHistory;
    RepeatHistory<eGrindType> m_grindHistory;
    float m_currentBalanceStat = 0.0f;
    int m_lastHalfSpinCount = 0;
    int m_lastFlipCount = 0;
};

} // namespace TQ_SnowboardGame
