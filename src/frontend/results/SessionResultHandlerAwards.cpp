/*
 * Runs the popups after a run one at a time, then counts the career total up and pays. Each step
 * in the queue either opens a popup that leads back into the queue when closed, or passes straight
 * on. The last step leads to InitSimulation, which starts the count-up for a new run. Tick drives
 * the count-up, and FinishCalculation settles it. The steps use m_session, so it must be filled
 * before the queue starts.
 */
#include "engine/core/Localization.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "frontend/ScreenSupport.h"
#include "frontend/SnowboardDailyReward.h"
#include "frontend/results/SessionResultHandler.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "scoring/goals/SnowboardAchievementController.h"
#include "scoring/session/SnowboardPlayerResults.h"
#include "ui/popup/PopUpController.h"
#include "ui/screens/ProfileStrip.h"
#include "ui/text/EN_LANG.h"
#include "ui/text/Texts.h"

namespace TQ_SnowboardGame::UI {

using Localization::Text;

void SessionResultHandler::StartPopupQueue() {
    m_popupQueue = {[this] { CheckHasShownSessionInfo(); }, [this] { CheckDailyReward(); },
                    [this] { CheckPendingReward(); },       [this] { CheckNewHighScore(); },
                    [this] { CheckObjective(); },           [this] { CheckTrackUnlock(); },
                    [this] { CheckAchievement(); }};
    NextPopup();
}

void SessionResultHandler::CheckHasShownSessionInfo() {
    // The flag is set before the popup opens. Closing the popup calls this method again, which
    // then finds the flag true and goes on to OnSessionInfoDone.
    const bool wasShown = std::exchange(SnowboardPlayerProfile::Current()->hasShownSessionInfo, true);
    if (wasShown || !CanPost()) {
        OnSessionInfoDone();
        return;
    }
    PopUpController::Require().ShowLargeInfoPopup(Text("popup_session_info_text_twitter"), Text(EN_LANG::TIPS_TITLE),
                                                  this, "CheckHasShownSessionInfo");
}

void SessionResultHandler::OnSessionInfoDone() {
    // A run that was settled before skips the rest of the queue, so it is neither booked nor
    // rewarded again.
    if (m_session->WasSettledBefore()) {
        InitSimulation();
    } else {
        m_session->Book();
        NextPopup();
    }
    SaveLocalProfiles();
}

void SessionResultHandler::CheckDailyReward() {
    // The step hands over its own name as the callback. A positive reward is only counted here,
    // and the queue moves on from this step when a call returns nothing more.
    if (const std::int64_t exp = SnowboardDailyReward::TryConsumeReward(this, "CheckDailyReward"); exp > 0)
        m_session->CountDailyReward(exp);
    else
        NextPopup();
}

void SessionResultHandler::Congratulate(std::string_view text, std::int64_t points) {
    // Closing the popup calls NextPopup, so a step that congratulates must not call it as well.
    PopUpController::Require().ShowLargeInfoPopup(text, Text("congrats_title"), this, "NextPopup", points);
}

void SessionResultHandler::CheckNewHighScore() {
    if (m_session->BeatHighScore())
        Congratulate(Text("session_high_score_popup"), m_session->Rider().score);
    else
        NextPopup();
}

void SessionResultHandler::CheckObjective() {
    const std::size_t count = m_session->Rider().unlockedObjectives.size();
    if (count == 0) {
        NextPopup();
        return;
    }
    const std::string exp = Localization::Grouped(m_session->ObjectiveExp());
    Congratulate(count == 1 ? TextWith("session_objective_popup", exp)
                            : Substitute(Text("session_objectives_popup"), {std::to_string(count), exp}),
                 PopUpController::kNoPoints);
}

void SessionResultHandler::CheckTrackUnlock() {
    if (SnowboardMenuHelper::Instance()->trackSelectionHandlerHelper.SESSION_HAS_NEW_TRACK)
        Congratulate(TextWith("session_new_track_popup", 1), PopUpController::kNoPoints);
    else
        NextPopup();
}

void SessionResultHandler::CheckAchievement() {
    SnowboardAchievementController* achievements = SnowboardAchievementController::Instance();
    if (achievements && achievements->WasAchievementAdded())
        achievements->GetAchievement();
    else
        InitSimulation();
}

void SessionResultHandler::OnAchievementUnlocked(int aExpValue) {
    // The bonus has to be added before the count-up starts, since FinishCalculation pays the
    // session at its end.
    m_session->bonusAchievementEXP += aExpValue;
    InitSimulation();
}

void SessionResultHandler::InitSimulation() {
    RestoreHighlight();
    if (m_session->WasSettledBefore())
        isSimulating = false;
    else
        StartSimulation();
}

void SessionResultHandler::StartSimulation() {
    Log::Info("StartSimulation");
    // With a career of 50,000 before the run and a score of 1,200, the label climbs from 50,000 to
    // 51,200.
    m_countUp.emplace(m_session->CareerBefore(), m_session->CareerBefore() + m_session->Rider().score);
    m_session->PostScores();
    ShowAd();
}

void SessionResultHandler::Tick() {
    if (!m_countUp)
        return;
    if (m_countUp->Advance(Time::Delta()))
        ShowCareerTotal(m_countUp->Shown());
    else
        FinishCalculation();
}

void SessionResultHandler::FinishCalculation() {
    // Emptying m_countUp stops Tick and keeps MayLeave from finishing a second time, so one
    // count-up pays once.
    m_countUp.reset();
    isSimulating = false;
    m_session->Pay();
    // Saved after Pay, so that the stored profile includes what was paid.
    SaveLocalProfiles();
    Strip()->UpdateCashGain(m_session->CurrentExpGain());
    ShowCareerTotal(SnowboardPlayerProfile::Current()->careerPoints);
}

} // namespace TQ_SnowboardGame::UI
