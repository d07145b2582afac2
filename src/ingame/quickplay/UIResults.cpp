/*
 * Shows the outcome of a quick-play run and leads on to the next one. SetView, called from
 * OnBegin, picks the buttons, has the objectives list pay out, quiets the gameplay input and
 * panel, and may ask for a review. Button handlers are attached when the screen is enabled and
 * cleared when it is disabled. Next and Retry share one handler, while Skip first gives up the
 * current objectives.
 */
#include "ingame/quickplay/UIResults.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiButton.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/constants/SceneNames.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ingame/quickplay/Panels.h"
#include "ingame/quickplay/UIGameplay.h"
#include "ingame/quickplay/UIIngameObjectives.h"
#include "ingame/widgets/UIBottomBar.h"
#include "platform/services/ReviewRequest.h"
#include "scoring/session/SnowboardGame.h"
#include "ui/navigation/UIFocusGroup.h"

namespace TQ_SnowboardGame::UI {

namespace {

// The least number of completed quick-play events before a review is asked for.
constexpr int kEventsBeforeReview = 5;
/// A run can end at any moment, and a jump or grab begun just after it was still meant for the run. What is held
/// then the focus group ignores by itself.
constexpr float kPadDelaySeconds = 0.8f;

} // namespace

void UIResults::Describe(TypeBuilder<UIResults>& type) {
    type.Name("TQ_SnowboardGame.UI.UIResults").Base<UIMenuBase>();
    type.Field("btnRetry", &UIResults::m_btnRetry);
    type.Field("btnHome", &UIResults::m_btnHome);
    type.Field("btnNext", &UIResults::m_btnNext);
    type.Field("btnSkip", &UIResults::m_btnSkip);
    type.Field("objectivesUI", &UIResults::m_objectivesUI);
}

UIResults* UIResults::Instance() {
    return PanelInstance(m_instance);
}

void UIResults::OnEnableImpl() {
    UIMenuBase::OnEnableImpl();
    m_btnRetry->clicked.Subscribe(this, &UIResults::OnPlay);
    m_btnNext->clicked.Subscribe(this, &UIResults::OnPlay);
    m_btnHome->clicked.Subscribe(this, &UIResults::OnHome);
    m_btnSkip->clicked.Subscribe(this, &UIResults::OnSkip);
}

void UIResults::OnDisableImpl() {
    UIMenuBase::OnDisableImpl();
    // Clear drops every listener of a button, whoever added it. The handles are tested because a
    // button may already be gone when the screen is disabled.
    for (GuiButton* button : {m_btnRetry.Get(), m_btnNext.Get(), m_btnHome.Get(), m_btnSkip.Get()}) {
        if (button)
            button->clicked.Clear();
    }
}

void UIResults::SetView() {
    // Next excludes both Retry and Skip, so a completed event can be neither repeated nor skipped
    // from here.
    const bool isComplete = CheckQuickplayObjectivesCompleted();
    m_btnNext->GetObject().SetActive(isComplete);
    m_btnRetry->GetObject().SetActive(!isComplete);
    m_btnSkip->GetObject().SetActive(!isComplete);

    // Paying adds experience to the profile, so it comes before the bottom bar is refreshed.
    m_objectivesUI->ConsumeCompletedObjectives();
    if (auto* bar = GetObject().GetComponentInChildren<UIBottomBar>())
        bar->SetView();

    Gui::SpriteInput().SetBlocked(true);
    // Instance() makes the panel if the scene has none, so there is always one to hide.
    UIGameplay::Instance()->GetObject().SetActive(false); // it would stick out from behind this list
    if (auto* focus = GetComponent<UIFocusGroup>()) {
        // The group is switched off at once and on again by its own delayed call, so pad presses
        // in the first 0.8 seconds choose no button.
        focus->SetEnabled(false);
        focus->CallAfter(kPadDelaySeconds, [focus] { focus->SetEnabled(true); });
    }
    AskForReviewOnce();
}

void UIResults::AskForReviewOnce() {
    SnowboardPlayerProfile& profile = *currentProfile();
    const SnowboardGame* game = SnowboardGame::Active();
    const bool isWon =
        SnowboardConst::GAME_MODE == eSnowboardGameMode::Quickplay && game && game->AreAllActiveObjectivesUnlocked();
    // The exchange stands last so that the flag is set only when the other conditions hold. A win
    // with 4 events completed leaves it unset; a win with 5 asks and sets it; a win with 6 finds
    // it set and does not ask again.
    if (isWon && profile.quickplayEventsCompleted >= kEventsBeforeReview &&
        !std::exchange(profile.quickplayEventsCompletedReviewShown, true))
        ReviewRequest::RequestReviewImmediate();
}

void UIResults::OnPlay() {
    PlaySound(UISound::CONTINUE_SOUND);
    PlayQuickplay();
}

void UIResults::OnHome() {
    PlaySound(UISound::BACK_SOUND);
    SwitchTo(SnowboardConst::MAIN_MENU);
}

void UIResults::OnSkip() {
    PlaySound(UISound::CONTINUE_SOUND);
    HandleUserReward(0);
}

// The amount is ignored: the reward is the skip itself. Skipping must come before PlayQuickplay,
// or the run would start with the objectives that were to be given up.
void UIResults::HandleUserReward(int /*reward*/) {
    SkipQuickplayObjectives();
    PlayQuickplay();
}

} // namespace TQ_SnowboardGame::UI
