/*
 * Fills the shared popup panels for each kind of question or notice. Between Prepare and Open, a
 * Show method sets the texts, labels and closing behaviour that its panel needs. The panels are
 * reused, so whatever a popup leaves unset keeps the look of an earlier one; SetTexts and
 * SetSplashTexts therefore blank the lines that are not wanted. Callbacks that a kind does not
 * name in its initializer stay empty.
 */
#include "engine/core/Localization.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiText.h"
#include "ui/controls/UIButtonExtention.h"
#include "ui/popup/PopupParts.h"
#include "ui/text/Texts.h"

namespace TQ_SnowboardGame::UI {

void PopUpController::SetLine(Text name, Text text) const {
    GuiText& label = Shown<GuiText>(name);
    label.SetText(text);
    // Decided anew on each call, so a line that an earlier popup left blank comes back.
    label.Hide(text.empty());
}

void PopUpController::SetTexts(Text title, Text body) {
    SetLine("TITLE_TEXT", title);
    // The leading line break also means this text is never empty, so the body line stays shown
    // even for an empty body.
    SetLine("BODY_TEXT", fmt::format("\n{}", body));
    if (ShownPanel() == kLargePanel) {
        // Cleared of what an earlier popup wrote; a caller that wants either line must set it
        // after SetTexts.
        SetLine("PTS_TEXT", "");
        SetLine("COST_TEXT", "");
    }
}

void PopUpController::SetSplashTexts(Text title, Text body, bool isTutorial) {
    SetLine("TITLE_TEXT", isTutorial ? "" : title);
    SetLine("BODY_TEXT", isTutorial ? "" : body);
    SetLine("TUTORIAL_TITLE_TEXT", isTutorial ? title : "");
    SetLine("TUTORIAL_BODY_TEXT", isTutorial ? body : "");
}

void PopUpController::SetClosing(Closing closing) {
    Shown<GuiButton>("BTN_CLOSE").Hide(closing == Closing::Never);
    // Button leaves the background as the panel last had it: after ShowSmallConfirmPopup it stays
    // bound to no method, after a plain ShowSmallInfoPopup it stays bound to OnDone.
    if (closing != Closing::Button)
        Shown<GuiButton>("BG_LAYER").Bind(this, closing == Closing::Never ? "" : "OnDone");
}

// Each yes/no popup has to set this, because they share one BTN_YES and ShowGetRewardPopup leaves
// its own wording on it.
void PopUpController::SetYesLabel(Text key) {
    if (auto* yes = Utils::FindPart<UIButtonExtention>(prefabGO, "BTN_YES"))
        yes->SetTextByForce(Localization::Text(key));
}

void PopUpController::UpdateInfoText(Text bodyText) {
    // Ignored unless the small panel is up, so a late update cannot write into another panel.
    if (ShownPanel() == kSmallPanel)
        SetLine("BODY_TEXT", bodyText);
}

void PopUpController::ShowSmallInfoPopup(Text txtMsg, Text title, Component* target, Name onDone, bool onlyClose) {
    Prepare(kSmallPanel, PopupType::InfoPopup, {.target = target, .done = onDone});
    SetTexts(title, txtMsg);
    SetClosing(onlyClose ? Closing::Button : Closing::ButtonOrBackground);
    Open(eActiveButton::None);
}

void PopUpController::ShowInfoPopup(Text txtMsg, Text title, Component* target, Name onDone, bool hideClose) {
    Prepare(kSmallPanel, PopupType::InfoPopup, {.target = target, .done = onDone});
    // Has to follow Prepare, whose HidePopup clears the flag. It also stops the pad's back, which
    // hiding BTN_CLOSE alone would not.
    m_hideClose = hideClose;
    SetTexts(title, txtMsg);
    SetClosing(hideClose ? Closing::Never : Closing::Button);
    Open(eActiveButton::None, kLateHighlightSeconds);
}

void PopUpController::ShowLargeInfoPopup(Text txtMsg, Text title, Component* target, Name onDone, std::int64_t PTS) {
    Prepare(kLargePanel, PopupType::InfoPopup, {.target = target, .done = onDone});
    SetTexts(title, txtMsg);
    // Zero points are still shown; only kNoPoints, -1, leaves the line blank.
    if (PTS != kNoPoints)
        SetLine("PTS_TEXT", Localization::Grouped(PTS) + " " + Localization::Text("leaderboards_pts"));
    SetClosing(Closing::ButtonOrBackground);
    Open(eActiveButton::None);
}

void PopUpController::ShowSmallConfirmPopup(Text txtMsg, Text title, Component* target, Name onConfirm, Name onCancel) {
    Prepare(kSmallPanel, PopupType::QueryPopUp, {.target = target, .confirm = onConfirm, .cancel = onCancel});
    SetTexts(title, txtMsg);
    // There is no close button, but the pad's back still answers, through OnSmallCancel.
    SetClosing(Closing::Never);
    Open(eActiveButton::SmallConfirm);
}

void PopUpController::ShowSmallYesNoPopup(Text txtMsg, Text title, Component* target, Name onYes, Name onNo) {
    Prepare(kSmallPanel, PopupType::QueryPopUp, {.target = target, .yes = onYes, .no = onNo});
    SetTexts(title, txtMsg);
    SetYesLabel("popup_btn_yes");
    SetClosing(Closing::Never);
    Open(eActiveButton::YesNo);
}

void PopUpController::ShowLargeConfirmPopup(Text txtMsg, Text title, Component* target, Name onConfirm, Name onCancel) {
    Prepare(kLargePanel, PopupType::QueryPopUp, {.target = target, .confirm = onConfirm, .cancel = onCancel});
    SetTexts(title, txtMsg);
    SetClosing(Closing::Never);
    Open(eActiveButton::NormalConfirm);
}

void PopUpController::ShowLargeYesNoPopup(Text txtMsg, Text title, Component* target, Name onYes, Name onNo,
                                          bool showPrice, int price) {
    Prepare(kLargePanel, PopupType::QueryPopUp, {.target = target, .yes = onYes, .no = onNo});
    SetTexts(title, txtMsg);
    if (showPrice)
        SetLine("COST_TEXT", TextWith("popup_cost_text", price));
    SetYesLabel("popup_btn_yes");
    SetClosing(Closing::Never);
    Open(eActiveButton::YesNo);
}

void PopUpController::ShowGetRewardPopup(Text txtMsg, Text title, Component* target, Name onYes, Name onNo) {
    Prepare(kLargePanel, PopupType::QueryPopUp, {.target = target, .yes = onYes, .no = onNo});
    SetTexts(title, txtMsg);
    SetYesLabel("reward_menu_button_video_desc");
    SetClosing(Closing::Never);
    Open(eActiveButton::YesNo);
}

void PopUpController::ShowRewardPopup(Component* target, Name onGetExp, Name onSeeOffer) {
    // onGetExp goes in as `no` because BTN_GET_EXP is bound to OnNo. BTN_CLOSE and the pad's back
    // end in OnDone, whose name is empty here, so they call neither method.
    Prepare(kRewardPanel, PopupType::QueryPopUp, {.target = target, .yes = onSeeOffer, .no = onGetExp});
    Open(eActiveButton::None);
}

void PopUpController::ShowInfoSplashscreenPopup(Text txtMsg, Text title, Component* target, Name onDone,
                                                bool isTutorial) {
    Prepare(kSplashPanel, PopupType::InfoPopup, {.target = target, .done = onDone});
    SetSplashTexts(title, txtMsg, isTutorial);
    SetClosing(Closing::ButtonOrBackground);
    Open(eActiveButton::None);
}

void PopUpController::ShowTutorialPopup(Text txtMsg, Text title, Component* target, Name onConfirm, Name onCancel,
                                        bool isSuccess) {
    Prepare(kSplashPanel, PopupType::InfoPopup, {.target = target, .confirm = onConfirm, .cancel = onCancel});
    SetSplashTexts(title, txtMsg, true);
    SetClosing(Closing::Never);
    // Continue and retry both end in onConfirm, so the target has to know which outcome was shown.
    Open(isSuccess ? eActiveButton::TutorialSuccess : eActiveButton::TutorialFail);
}

void PopUpController::ShowContentUpdatePopup(Text txtMsg1, Text txtMsg2, Text txtMsg3, Text title, Component* target,
                                             Name onDone) {
    Prepare(kUpdatePanel, PopupType::InfoPopup, {.target = target, .done = onDone});
    // The lines are set one at a time, so an empty message hides its own line only.
    SetLine("TITLE_TEXT", title);
    SetLine("BODY_ONE_TEXT", txtMsg1);
    SetLine("BODY_TWO_TEXT", txtMsg2);
    SetLine("BODY_THREE_TEXT", txtMsg3);
    SetClosing(Closing::ButtonOrBackground);
    Open(eActiveButton::None);
}

} // namespace TQ_SnowboardGame::UI
