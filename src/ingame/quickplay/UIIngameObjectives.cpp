/*
 * Builds a row for each objective of a quick-play run and later turns met objectives into
 * experience points. ValidateMembers runs every late tick and does only what is still undone, so
 * the list may exist before its objectives do. ConsumeCompletedObjectives works on the profile's
 * progress records, not on the ticks of the rows, and leaves its sum for the coin label to read.
 */
#include "ingame/quickplay/UIIngameObjectives.h"

#include "framework/players/TQAchievement.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ingame/RunObjectives.h"
#include "ui/UIUtils.h"
#include "ui/text/UILabelDataBinding.h"

namespace TQ_SnowboardGame::UI {

void UIIngameObjectives::Describe(TypeBuilder<UIIngameObjectives>& type) {
    type.Name("TQ_SnowboardGame.UI.UIIngameObjectives").Base<UIWidget>();
    type.Field("templateObjective", &UIIngameObjectives::m_templateObjective);
    type.Field("coins", &UIIngameObjectives::m_coins);
}

void UIIngameObjectives::OnCreate() {
    // The template is only a source for copies and must not show as a row of its own.
    m_templateObjective->GetObject().SetActive(false);
}

void UIIngameObjectives::ValidateMembers() {
    // While RunObjectives() gives nothing the list stays empty, and the next tick tries again.
    // Once there is a row, no more are added here.
    if (m_objectives.empty() && SnowboardConst::GAME_MODE == eSnowboardGameMode::Quickplay)
        CreateObjectivesUI(RunObjectives());
    // The getter holds a handle, not a bare pointer, so a label that outlives the list reads 0.
    if (m_coins && !m_coins->GetLongValue)
        m_coins->GetLongValue = [list = Handle(this)] { return list ? list->GetTotalCoinsEarned() : 0; };
}

void UIIngameObjectives::CreateObjectivesUI(const std::vector<TQAchievement*>& objectives) {
    for (TQAchievement* objective : objectives) {
        const SceneObject& row = QL::UI::Utils::UIUtils::DuplicateUIElement(m_templateObjective->GetObject());
        m_objectives.emplace_back(row.GetComponent<UIIngameObjective>())->SetValue(*objective);
    }
}

void UIIngameObjectives::ConsumeCompletedObjectives() {
    using Completion = SnowboardQuickplayObjectiveProgress::eCompletionType;
    // The rows may not have been made yet if this is called before the first late tick.
    ValidateMembers();

    SnowboardPlayerProfile& profile = *CurrentPlayerProfile();
    m_totalCoinsEarned = 0;
    for (const UIIngameObjective* row : m_objectives) {
        const TQAchievement& objective = *row->Achievement();
        SnowboardQuickplayObjectiveProgress* record = profile.GetQuickplayProgress(objective.Name());
        if (!record) {
            Log::Error("Cannot find QP progress for:{}", objective.Name());
        } else if (record->CompletionType == Completion::completed) {
            // The new state is what stops a second payment. With two completed objectives worth
            // 100 and 50, the first call adds 150 and the next one adds 0.
            record->CompletionType = Completion::completed_consumed;
            m_totalCoinsEarned += objective.EXPValue();
        }
    }
    profile.AddEXP(m_totalCoinsEarned);
    if (m_coins)
        m_coins->UpdateText();
}

} // namespace TQ_SnowboardGame::UI
