/*
 * Reads one achievement and the current player profile when the row begins, and writes the result
 * into whichever of the row's parts are found. Nothing here listens for changes, so later progress
 * does not alter the row.
 */
#include "ingame/widgets/SnowboardAchievementInfoUpdater.h"

#include "engine/core/Localization.h"
#include "engine/gui/GuiText.h"
#include "engine/gui/GuiToggle.h"
#include "framework/players/TQAchievement.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ui/Utils.h"

namespace TQ_SnowboardGame::UI {

void SnowboardAchievementInfoUpdater::Describe(TypeBuilder<SnowboardAchievementInfoUpdater>& type) {
    type.Name("TQ_SnowboardGame.UI.SnowboardAchievementInfoUpdater").Base<Component>();
    type.Field("achievement", &SnowboardAchievementInfoUpdater::achievement);
}

void SnowboardAchievementInfoUpdater::OnBegin() {
    TQAchievement* goal = achievement ? achievement->GetComponent<TQAchievement>() : nullptr;
    // Thrown before any part is touched, and with the row's name, so that the faulty content can
    // be found.
    if (!goal)
        throw ContentError(fmt::format("the row \"{}\" names no achievement", Name()));

    SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current();
    // Without a profile the row reads as locked and has no progress text.
    const bool isUnlocked = profile && goal->IsUnlocked(*profile);
    // An unlocked achievement gets no progress either, only its own text.
    const std::string progress = profile && !isUnlocked ? goal->GetAchievementProgressString(*profile) : "";

    if (auto* mark = Utils::FindPart<GuiToggle>(&GetObject(), "MARK"))
        mark->SetToggleState(isUnlocked ? 0 : 1);
    if (auto* reward = Utils::FindPart<GuiText>(&GetObject(), "REWARD"))
        reward->SetText(fmt::format("{} {}", goal->EXPValue(), Localization::Text("global_achievements_exp_text")));
    if (auto* text = Utils::FindPart<GuiText>(&GetObject(), "TEXT"))
        text->SetText(goal->LocalizedLocalizationKey() + progress);
}

} // namespace TQ_SnowboardGame::UI
