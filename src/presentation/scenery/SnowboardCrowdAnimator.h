#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

class Animator;

namespace TQ_SnowboardGame {

/// Has a spectator play one idle clip after another, picked at random.
class SnowboardCrowdAnimator : public Component {
public:
    enum class eCrowdGender { male, female };
    /// The clips that the triggers lead to.
    enum class eCrowdAnim { male_idle_1, male_idle_2, male_idle_3, Female_idle_1, Female_idle_2, Female_idle_3, qty };

    static void Describe(TypeBuilder<SnowboardCrowdAnimator>& type);

    eCrowdGender gender = eCrowdGender::male;

    /// An event near the end of each clip calls this.
    void OnIdleDone(const std::string& unused);

    void OnBegin() override;

private:
    void PlayRandomIdle();

    Handle<Animator> animator;
    Random m_random;
};

inline EnumNames DescribeEnum(SnowboardCrowdAnimator::eCrowdGender) {
    using enum SnowboardCrowdAnimator::eCrowdGender;
    return {{"male", male}, {"female", female}};
}

} // namespace TQ_SnowboardGame
