/*
 * Queues unlocked achievements and announces them in one popup after another. GetAchievement shows
 * the front entry, closing the popup runs OnPopupClose, and that calls GetAchievement again until
 * the queue is empty and the completion event can be raised. EXP moves from the queue to
 * m_currentExp while its popup is open and then to m_achievementEXPGain, so the sum of the three
 * does not change as popups go by.
 */
#include "scoring/goals/SnowboardAchievementController.h"

#include "engine/core/Localization.h"
#include "engine/core/Text.h"
#include "scoring/Reports.h"
#include "scoring/interface/MenuServices.h"

namespace TQ_SnowboardGame {

namespace {

constexpr std::string_view kPopupCallback = "OnPopupClose";

Handle<SnowboardAchievementController> instance;

} // namespace

void SnowboardAchievementController::Describe(TypeBuilder<SnowboardAchievementController>& type) {
    type.Name("TQ_SnowboardGame.SnowboardAchievementController").Base<Component>();
    type.Method(kPopupCallback, &SnowboardAchievementController::OnPopupClose);
}

SnowboardAchievementController* SnowboardAchievementController::Instance() {
    return instance;
}

void SnowboardAchievementController::OnCreate() {
    GetObject().KeepAcrossScenes();
    if (!instance)
        instance = this;
}

void SnowboardAchievementController::AddAchievementToQueue(const TQAchievement& achievement) {
    m_achievementQueue.push_back({achievement.LocalizationKey(), achievement.EXPValue()});
    m_wasAchievementAdded = true;
}

int SnowboardAchievementController::TakePendingExp() {
    // The total counts shown, open and waiting entries alike. With 50 banked, 20 open and 30
    // waiting it is 100; if 70 was taken before, the caller gets 30, and asking again at once
    // gives 0.
    int exp = m_achievementEXPGain + m_currentExp;
    for (const Announcement& waiting : m_achievementQueue)
        exp += waiting.exp;
    return exp - std::exchange(m_takenExp, exp);
}

void SnowboardAchievementController::GetAchievement() {
    // The flag decides, not the queue, because after the last popup the queue is empty but its
    // completion is still due.
    if (!m_wasAchievementAdded)
        return;
    if (!m_achievementQueue.empty()) {
        ShowNextPopup();
    } else if (OnAchievementQueueComplete.HasSubscribers()) {
        // Cleared first, so that a subscriber can neither be paid twice nor lose what it unlocks in turn.
        const int exp = m_achievementEXPGain + m_currentExp;
        // The report gets the full sum, the subscriber only the part that TakePendingExp has not
        // handed out.
        const int owed = exp - m_takenExp;
        ClearAchievementQueue();
        Reports::AchievementExpEarned(exp, Name());
        OnAchievementQueueComplete.Raise(owed);
    }
}

void SnowboardAchievementController::ShowNextPopup() {
    const Announcement next = std::move(m_achievementQueue.front());
    m_achievementQueue.pop_front();
    // A popup that another one has replaced was never closed, and is still owed.
    m_achievementEXPGain += std::exchange(m_currentExp, next.exp);
    const std::string text = Substitute(Localization::Text("results_popup_achievements_completed_desc"),
                                        {Localization::Text(next.localizationKey), Localization::Grouped(next.exp)});
    MenuServices::Installed().ShowSmallInfoPopup(text, Localization::Text("congrats_title"), *this, kPopupCallback);
}

void SnowboardAchievementController::OnPopupClose() {
    m_achievementEXPGain += std::exchange(m_currentExp, 0);
    GetAchievement();
}

void SnowboardAchievementController::ClearAchievementQueue() {
    m_achievementQueue.clear();
    m_wasAchievementAdded = false;
    m_achievementEXPGain = 0;
    m_currentExp = 0;
    m_takenExp = 0;
}

} // namespace TQ_SnowboardGame
