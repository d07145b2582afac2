#pragma once

#include "ingame/quickplay/UIIngameObjective.h"

namespace TQ_SnowboardGame::UI {

class UILabelDataBinding;

/// The objectives of a quick-play run, one row each. It fills itself in once the game has them.
class UIIngameObjectives : public UIWidget {
public:
    static void Describe(TypeBuilder<UIIngameObjectives>& type);

    void OnCreate() override;
    void LateTick() override { ValidateMembers(); }

    void ValidateMembers();
    void CreateObjectivesUI(const std::vector<TQAchievement*>& objectives);
    /// Pays for the objectives that are met and have not been paid for.
    void ConsumeCompletedObjectives();
    /// By the last of those calls.
    std::int64_t GetTotalCoinsEarned() const { return m_totalCoinsEarned; }

private:
    Handle<UIIngameObjective> m_templateObjective;
    Handle<UILabelDataBinding> m_coins; ///< optional
    std::vector<Handle<UIIngameObjective>> m_objectives;
    std::int64_t m_totalCoinsEarned = 0;
};

} // namespace TQ_SnowboardGame::UI
