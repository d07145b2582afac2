#pragma once

#include "framework/session/TQFrameworkBehaviour.h"
#include "gamedata/Namespace.h"

class Animator;

namespace TQ_SnowboardGame {

/// Corrects the pose of the Animator on the same object, by a weight that can be faded.
class SnowboardIK : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<SnowboardIK>& type);

    void OnBegin() override;
    void Tick() override;
    void OnAnimatorIK(int layer) final;

    /// A transition that is started while another runs ends when that one would have.
    void TransitionToIKWeight(float targetWeight, float seconds);
    float IKWeight() const { return m_ikWeight; }

protected:
    virtual void OnIKPass(Animator& /*animator*/, int /*layer*/) {}

    float m_ikWeight = 1.0f;

private:
    void ProgressWeightTransition();
    void WeightTransitionDone();

    bool m_disableIK = false;

    Handle<Animator> m_animator;
    TimerPtr m_weightTransitionTimer;
    float m_previousWeight = 0.0f;
    float m_targetWeight = 0.0f;
};

} // namespace TQ_SnowboardGame
