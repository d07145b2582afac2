/*
 * Announces and pays out the daily reward. The calendar plugin decides whether a reward is waiting
 * and how long the streak is, while the profile holds the EXP and a flag that the reward has been
 * announced. Showing the announcement sets that flag, and collecting the reward clears it for the
 * next one.
 */
#include "frontend/SnowboardDailyReward.h"

#include "engine/core/Localization.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/TQPlugins.h"
#include "platform/analytics/SnowboardAnalyticsHelper.h"
#include "platform/time/TQDailyReward.h"
#include "ui/popup/PopUpController.h"
#include "ui/text/Texts.h"

namespace TQ_SnowboardGame::UI::SnowboardDailyReward {

using TQPlugin::TQDailyReward;

namespace {

// Null while there are no plugins, so callers test it before use.
TQDailyReward* Calendar() {
    return UIController::Plugins() ? UIController::Plugins()->DailyReward() : nullptr;
}

bool IsRewardWaiting() {
    return Calendar() && Calendar()->IsRewardAvailable();
}

} // namespace

bool TryShowDailyRewardPopup(Component* targetMono, std::string targetDone) {
    // The first claim only gives the calendar its starting date: the streak is dropped and no EXP
    // is paid.
    if (int streak = 0; Calendar() && !Calendar()->HasInitialDate())
        Calendar()->ConsumeReward(streak);
    if (!CanShowRewardAvailablePopup())
        return false;
    ShowDailyRewardAvailablePopup(targetMono, std::move(targetDone));
    return true;
}

bool CanShowRewardAvailablePopup() {
    // The popup check keeps the announcement from opening over another popup. The flag stays unset
    // in that case, so a later call can still announce the reward.
    return IsRewardWaiting() && !SnowboardPlayerProfile::Current()->hasShownRewardAvailablePopup &&
           !PopUpController::IsShowing();
}

void ShowDailyRewardAvailablePopup(Component* targetMono, std::string targetDone) {
    PopUpController::Require().ShowSmallInfoPopup(Localization::Text("daily_reward_available_body"),
                                                  Localization::Text("daily_reward_available_title"), targetMono,
                                                  std::move(targetDone));
    SnowboardPlayerProfile::Current()->hasShownRewardAvailablePopup = true;
}

std::int64_t TryConsumeReward(Component* targetMono, std::string targetDone) {
    int streak = 0;
    // IsRewardWaiting also proves that the calendar exists before it is dereferenced. A claim that
    // ends in any result but Consumed pays nothing.
    if (!IsRewardWaiting() || Calendar()->ConsumeReward(streak) != TQDailyReward::eConsumeResult::Consumed)
        return 0;
    SnowboardPlayerProfile& profile = *SnowboardPlayerProfile::Current();
    profile.hasShownRewardAvailablePopup = false;
    // The streak counts from zero: 0 gives 500, 1 gives 750, and 2 gives 1000. A streak of 6 is
    // clamped to index 2 and also gives 1000.
    const int exp = rewardValues[Clamp(streak, 0, static_cast<int>(rewardValues.size()) - 1)];
    // The day is consumed in the preferences only, and any save from here on takes it to the disk: the profile that
    // holds its EXP goes with it in the same write, so that a game killed later loses neither without the other.
    profile.AddEXP(exp);
    profile.Save();
    // Logged after the save, so the event reports EXP already handed to the profile.
    SnowboardAnalyticsHelper::LogResourceEvent(exp, SnowboardAnalyticsHelper::eResourceEventItemType::Reward,
                                               "DailyReward");
    ShowRewardConsumedPopup(exp, targetMono, std::move(targetDone));
    Log::Info("Consuming reward [{}]EXP", exp);
    return exp;
}

void ShowRewardConsumedPopup(std::int64_t consumedEXP, Component* targetMono, std::string targetDone) {
    PopUpController::Require().ShowSmallInfoPopup(TextWith("daily_reward_consume_body", std::to_string(consumedEXP)),
                                                  Localization::Text("daily_reward_consume_title"), targetMono,
                                                  std::move(targetDone));
}

} // namespace TQ_SnowboardGame::UI::SnowboardDailyReward
