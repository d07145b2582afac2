#pragma once

#include "riding/OneDSpring.h"
#include "riding/SnowboardPawnComponent.h"

class Animator;

namespace TQ_SnowboardGame {

class SnowboardFeetIK;
class SnowboardHandIK;

/// Turns the pawn's state into the parameters of the rider's animator, and tells the pawn when the animation has
/// engaged a grab, finished one, or got the rider up after a bail.
///
/// It learns these from the name of the heaviest clip. A grab is three clips, such as "melon_start", "melon_idle" and
/// "melon_end"; the name of a clip for getting up contains both "bail" and "end".
class SnowboardAnimationComponent : public SnowboardPawnComponent {
public:
    static constexpr int IDLEANIMATION_COUNT = 2;

    static void Describe(TypeBuilder<SnowboardAnimationComponent>& type);

    /// Whether the name contains that of a grab type, "none" included, in any letter case.
    static bool IsGrabState(std::string_view stateName);

    void OnBegin() override;
    void Tick() override;

    void OnPawnModeChanged(eSnowboardPawnMode previous, eSnowboardPawnMode current) override;
    void OnPawnReactWinLose(eWinLoseReaction reaction) override;
    void OnPawnBumpedWall(const Contact& contact) override;

    Animator* CharacterAnimator() const;

private:
    void CheckForAnimationStateChange();
    void OnAnimationStateChange(std::string_view oldState, std::string_view newState);
    void FadeHandIK(float weight);
    void ArmIdleTimer();
    void PlayIdleAnimation();

    void UpdateAnimator();
    /// Gives 1 in the regular stance and -1 in the reversed one, and passes smoothly between them.
    float UpdateStance(Animator& animator);
    void WriteState(Animator& animator) const;
    void WriteMotion(Animator& animator);
    void WriteInputs(Animator& animator, float stanceSign);
    float GroundAnticipation() const;

    Handle<SnowboardFeetIK> m_feetIK;
    Handle<SnowboardHandIK> m_handIK;
    OneDSpring m_stanceSwitchSpring;
    OneDSpring m_crouchedHorizontalInputSpring;
    OneDSpring m_crouchedVerticalInputSpring;
    OneDSpring m_standingHorizontalInputSpring;
    OneDSpring m_standingVerticalInputSpring;
    OneDSpring m_inAirHorizontalInputSpring;
    OneDSpring m_inAirVerticalInputSpring;
    OneDSpring m_prepareJumpSpring;
    OneDSpring m_groundPreperationSpring;
    float m_maxSpeedAnimation = 20.0f;    ///< m/s at which "SpeedPct" is 1
    float m_minIdleAnimationDelay = 5.0f; ///< s
    float m_maxIdleAnimationDelay = 10.0f;

    Handle<Animator> m_characterAnimator;
    TimerPtr m_idleAnimationTimer;
    std::string m_lastStateName;
    float m_legCompressionSmoothed = 0.0f;
    bool m_animReverseStance = false;
};

} // namespace TQ_SnowboardGame
