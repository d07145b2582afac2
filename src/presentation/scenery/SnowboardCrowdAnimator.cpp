/*
 * OnBegin fires the first trigger, and from then on the event in each clip calls OnIdleDone, which
 * fires the next. The chain has no timer, so a clip without that event would end it.
 */
#include "presentation/scenery/SnowboardCrowdAnimator.h"

#include "engine/animation/Animator.h"

namespace TQ_SnowboardGame {

namespace {

constexpr int kIdlesPerGender = 3;
constexpr std::string_view kMaleTriggers[kIdlesPerGender] = {"male_behav_01", "male_behav_02", "male_behav_03"};
constexpr std::string_view kFemaleTriggers[kIdlesPerGender] = {"female_behav_01", "female_behav_02", "female_behav_03"};

} // namespace

void SnowboardCrowdAnimator::Describe(TypeBuilder<SnowboardCrowdAnimator>& type) {
    type.Name("TQ_SnowboardGame.SnowboardCrowdAnimator").Base<Component>();
    type.Field("gender", &SnowboardCrowdAnimator::gender);
    // Registered by name so that the clips' events can reach it.
    type.Method("OnIdleDone", &SnowboardCrowdAnimator::OnIdleDone);
}

void SnowboardCrowdAnimator::OnIdleDone(const std::string&) {
    PlayRandomIdle();
}

void SnowboardCrowdAnimator::OnBegin() {
    animator = GetComponent<Animator>();
    // Seeding from the component's id gives spectators different sequences, so that a crowd does
    // not move in step.
    m_random = Random(Id().index);
    PlayRandomIdle();
}

void SnowboardCrowdAnimator::PlayRandomIdle() {
    const auto& triggers = gender == eCrowdGender::female ? kFemaleTriggers : kMaleTriggers;
    // Each draw is independent, so the same idle may come twice running.
    if (animator)
        animator->SetTrigger(triggers[m_random.Range(0, kIdlesPerGender)]);
}

} // namespace TQ_SnowboardGame
