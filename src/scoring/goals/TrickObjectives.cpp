/*
 * Counts the tricks that fit a configured description and meets the objective once there are
 * enough. The scoring event reaches CountTrick, which asks Qualifies, and the check that follows
 * compares the counter in IsMet. The counter belongs to the instance and is not stored in the
 * profile. When a template has no text key, one is put together from the same settings that
 * Qualifies tests.
 */
#include "scoring/goals/TrickObjectives.h"

#include "engine/core/Localization.h"

namespace TQ_SnowboardGame {

void CountedTrickObjective::Describe(TypeBuilder<CountedTrickObjective>& type) {
    type.Name("TQ_SnowboardGame.CountedTrickObjective").Base<TrackObjective>();
    type.Field("completionAmount", &CountedTrickObjective::m_completionAmount);
}

void CountedTrickObjective::CountTrick(const SnowboardScoringTrick& trick) {
    if (Qualifies(trick))
        ++m_currentCompletionAmount;
}

bool CountedTrickObjective::IsMet(SnowboardPlayerProfile&) const {
    // At least one trick is required; an amount of 0 would otherwise be met before any trick was
    // done.
    return m_currentCompletionAmount >= std::max(m_completionAmount, 1);
}

std::string CountedTrickObjective::GetAchievementLocalizedString() const {
    if (!LocalizationKey().empty())
        return LocalizedLocalizationKey();
    // The suffix appears from two tricks upwards: a stem of "spin2grab1" with an amount of 3 gives
    // "objective_spin2grab1times3".
    const std::string times = m_completionAmount > 1 ? "times" + std::to_string(m_completionAmount) : "";
    return Localization::Text("objective_" + KeyStem() + times);
}

void SnowboardAchievementTrick::Describe(TypeBuilder<SnowboardAchievementTrick>& type) {
    type.Name("TQ_SnowboardGame.SnowboardAchievementTrick").Base<CountedTrickObjective>();
    type.Field("isGrab", &SnowboardAchievementTrick::m_isGrab);
    type.Field("flipCount", &SnowboardAchievementTrick::m_flipCount);
    type.Field("spinCount", &SnowboardAchievementTrick::m_spinCount);
    type.Field("isSlide", &SnowboardAchievementTrick::m_isSlide);
    type.Field("isFlip", &SnowboardAchievementTrick::m_isFlip);
    type.Field("flipDirection", &SnowboardAchievementTrick::m_flipDirection);
    type.Field("grind", &SnowboardAchievementTrick::m_grind);
}

std::string_view SnowboardAchievementTrick::Icon() const {
    // The order matters for combined tricks: a flip with a spin shows the flip, and a grab with a
    // spin shows the spin.
    if (m_isFlip)
        return "GUI/Icons/Flip";
    if (m_spinCount > 0)
        return "GUI/Icons/Spin";
    return m_isGrab ? "GUI/HUD/Grab" : "GUI/HUD/Grind";
}

bool SnowboardAchievementTrick::Qualifies(const SnowboardScoringTrick& trick) const {
    const bool spunEnough = trick.HalfSpinCount() >= m_spinCount;
    // Grab and flip can be asked for together, and then one trick has to satisfy both as well as
    // the spin count. The flip direction matters only if a flip is asked for. For a backflip with
    // flip count 1 and spin count 2, a double backflip with three half spins qualifies, a
    // frontflip does not.
    if (m_isGrab || m_isFlip) {
        const bool flipFits =
            trick.FlipCount() >= m_flipCount && (!m_isFlip || trick.FlipDirection() == m_flipDirection);
        return spunEnough && flipFits && (!m_isGrab || trick.HasGrab());
    }
    // A slide fits if its grind is one of those listed, so an empty list accepts none, and spins
    // are not looked at. With no kind set, the spin count alone decides.
    return m_isSlide ? std::ranges::count(m_grind, trick.CurrentGrind()) > 0 : spunEnough;
}

std::string SnowboardAchievementTrick::KeyStem() const {
    std::string stem;
    if (m_spinCount > 0)
        stem += "spin" + std::to_string(m_spinCount);
    if (m_isGrab)
        stem += "grab1";
    if (m_isFlip)
        stem += (m_flipDirection == eFlipDirection::backward ? "backflip" : "frontflip") + std::to_string(m_flipCount);
    return stem;
}

void SnowboardAchievementGrab::Describe(TypeBuilder<SnowboardAchievementGrab>& type) {
    type.Name("TQ_SnowboardGame.SnowboardAchievementGrab").Base<CountedTrickObjective>();
    type.Field("grabCap", &SnowboardAchievementGrab::m_grabCap);
}

} // namespace TQ_SnowboardGame
