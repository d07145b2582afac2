#pragma once

#include "scoring/goals/TrackObjective.h"
#include "scoring/tricks/SnowboardScoringTrick.h"

namespace TQ_SnowboardGame {

/// Asks for so many tricks of some kind within one ride.
class CountedTrickObjective : public TrackObjective {
public:
    static void Describe(TypeBuilder<CountedTrickObjective>& type);

    std::string GetAchievementLocalizedString() const override;

protected:
    virtual bool Qualifies(const SnowboardScoringTrick& trick) const = 0;
    /// Spells the kind of trick for the text key, which is used when the template gives none.
    virtual std::string KeyStem() const = 0;

    void CountTrick(const SnowboardScoringTrick& trick) override;
    bool IsMet(SnowboardPlayerProfile& profile) const override;

private:
    int m_completionAmount = 1;
    int m_currentCompletionAmount = 0;
};

/// A spin, a flip or a grab with at least so many turns, or one of some slides.
class SnowboardAchievementTrick : public CountedTrickObjective {
public:
    static void Describe(TypeBuilder<SnowboardAchievementTrick>& type);

    std::string_view Icon() const override;

protected:
    bool Qualifies(const SnowboardScoringTrick& trick) const override;
    std::string KeyStem() const override;
    std::string_view AnalyticsWord() const override { return "SpecialTrick"; }

private:
    bool m_isGrab = false;
    bool m_isFlip = false;
    bool m_isSlide = false; ///< counts only without the two above
    int m_flipCount = 0;
    int m_spinCount = 0; ///< half spins
    eFlipDirection m_flipDirection = eFlipDirection::forward;
    std::vector<eGrindType> m_grind;
};

/// An air with at least so many grabs in it.
class SnowboardAchievementGrab : public CountedTrickObjective {
public:
    static void Describe(TypeBuilder<SnowboardAchievementGrab>& type);

    std::string_view Icon() const override { return "GUI/HUD/Grab"; }

protected:
    bool Qualifies(const SnowboardScoringTrick& trick) const override { return trick.GetGrabCount() >= m_grabCap; }
    std::string KeyStem() const override { return m_grabCap > 0 ? "grab" + std::to_string(m_grabCap) : ""; }
    std::string_view AnalyticsWord() const override { return "Grabs"; }

private:
    int m_grabCap = 0;
};

} // namespace TQ_SnowboardGame
