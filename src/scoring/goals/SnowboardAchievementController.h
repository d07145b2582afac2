#pragma once

#include <deque>
#include <string>

#include "framework/players/TQAchievement.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame {

/// Collects newly unlocked achievements across scenes, until a menu has them announced, one popup at a time.
class SnowboardAchievementController : public Component {
public:
    static void Describe(TypeBuilder<SnowboardAchievementController>& type);

    /// The first one created; null until then.
    static SnowboardAchievementController* Instance();

    /// With the EXP of all the popups, which the subscriber pays. The queue waits for there to be one.
    static inline Event<int> OnAchievementQueueComplete;

    void OnCreate() override;

    void AddAchievementToQueue(const TQAchievement& achievement);
    bool WasAchievementAdded() const { return m_wasAchievementAdded; }
    /// What the queue is worth so far, for a caller who pays it ahead of the popups. Its completion leaves that out.
    int TakePendingExp();
    /// Shows the next popup or completes the queue, if anything has been added.
    void GetAchievement();
    void OnPopupClose();
    void ClearAchievementQueue();

private:
    /// A copy, because an achievement earned in a ride goes with the level.
    struct Announcement {
        std::string localizationKey;
        int exp = 0;
    };

    void ShowNextPopup();

    std::deque<Announcement> m_achievementQueue;
    bool m_wasAchievementAdded = false;
    int m_currentExp = 0; ///< of the open popup
    int m_achievementEXPGain = 0;
    int m_takenExp = 0; ///< paid ahead
};

} // namespace TQ_SnowboardGame
