/*
 * Holds the weight that derived classes apply in OnIKPass. TransitionToIKWeight starts a timer,
 * Tick moves the weight along with it, and the timer's callback sets the final value.
 */
#include "presentation/rider/SnowboardIK.h"

#include "engine/animation/Animator.h"

namespace TQ_SnowboardGame {

void SnowboardIK::Describe(TypeBuilder<SnowboardIK>& type) {
    type.Name("TQ_SnowboardGame.SnowboardIK").Base<TQFrameworkBehaviour>();
    type.Field("DisableIK", &SnowboardIK::m_disableIK);
}

void SnowboardIK::OnBegin() {
    m_animator = GetComponent<Animator>();
}

void SnowboardIK::Tick() {
    TQFrameworkBehaviour::Tick();
    if (m_weightTransitionTimer)
        ProgressWeightTransition();
    // Comes after the fade step, so the switch overrides a weight that was just computed.
    if (m_disableIK)
        m_ikWeight = 0.0f;
}

void SnowboardIK::OnAnimatorIK(int layer) {
    // Covers a pass that arrives before OnBegin has found the animator.
    if (!m_animator)
        m_animator = GetComponent<Animator>();
    if (m_animator)
        OnIKPass(*m_animator, layer);
}

void SnowboardIK::TransitionToIKWeight(float targetWeight, float seconds) {
    // Starts from the weight reached so far, so a fade begun at 0.4 does not jump.
    m_previousWeight = m_ikWeight;
    m_targetWeight = targetWeight;
    m_weightTransitionTimer = SetTimer(seconds, [this] { WeightTransitionDone(); });
}

void SnowboardIK::ProgressWeightTransition() {
    const double length = m_weightTransitionTimer->TimerLength();
    // With 0.2 s left of 0.5 s, progress is 0.6. A zero length counts as finished, which avoids
    // dividing by zero.
    const double progress = length > 0.0 ? 1.0 - m_weightTransitionTimer->TimeRemaining() / length : 1.0;
    m_ikWeight = Lerp(m_previousWeight, m_targetWeight, static_cast<float>(progress));
}

void SnowboardIK::WeightTransitionDone() {
    m_weightTransitionTimer = nullptr;
    m_ikWeight = m_targetWeight;
}

} // namespace TQ_SnowboardGame
