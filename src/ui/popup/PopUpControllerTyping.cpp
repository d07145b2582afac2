/*
 * Lets the player type into the popup, either one field for a name or email, or the two fields of
 * the sign-in panel. TakeUserName and ShowTwitterLogIn fill a panel and open it. UpdateKeyboard
 * must then be called repeatedly: it copies the keyboard's text into the string that m_typedInto
 * points to and redraws it. A null m_typedInto means that nothing is being typed.
 */
#include "engine/core/Localization.h"
#include "engine/core/Text.h"
#include "engine/gui/GuiText.h"
#include "engine/gui/GuiToggle.h"
#include "engine/input/Input.h"
#include "gamedata/SnowboardConst.h"
#include "ui/PreferencesExt.h"
#include "ui/popup/PopupParts.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr int kLongestSignInField = 64;

TextEntryRules RulesFor(int maxLength) {
    return {.maxLength = maxLength, .asciiOnly = true, .blanks = false};
}

// On when nothing is stored yet; a stored value other than 1 counts as off.
bool RemembersSignInName() {
    return PreferencesExt::GetInt(SnowboardConst::KEY_REMEMBER_TWITTER_INFO, 1) == 1;
}

} // namespace

void PopUpController::TakeUserName(Text txtMsg, Component* target, Name yesCallBack, Name cancelCallBack,
                                   bool hideCancel, bool isEmail, Text titleKey, Text bodyKey,
                                   bool openNativeKeyboard) {
    Log::Info("TakeUserName --->>>>>");
    Log::Info("TakeUserName{}", openNativeKeyboard);
    textInput = txtMsg;
    Prepare(kInputPanel, PopupType::InputPopup, {.target = target, .confirm = yesCallBack, .cancel = cancelCallBack});
    // Only a request: UpdateKeyboard opens the keyboard at its next call, with the length limit
    // set below.
    openKeyBoard = openNativeKeyboard;
    maxTextLength = isEmail ? SnowboardConst::MAX_PLAYER_EMAIL_LENGTH : SnowboardConst::MAX_PLAYER_NAME_LENGTH;
    SetLine("TITLE_TEXT", Localization::Text(isEmail ? "profile_email_info" : titleKey));
    SetLine("BODY_TEXT", Localization::Text(isEmail ? "profile_email_desc" : bodyKey));
    // The capitals are for show; textInput keeps the case as typed.
    SetLine("INPUT_TEXT", ToUpper(textInput));
    Open(eActiveButton::NormalConfirm, kLateHighlightSeconds);
    if (hideCancel)
        Part(kSharedButtons, "BTN_CANCEL")->SetActive(false);
}

void PopUpController::UpdateKeyboard() {
    // The exchange clears the request, so one TakeUserName opens the keyboard once, not at each
    // call.
    if (std::exchange(openKeyBoard, false)) {
        m_typedInto = &textInput;
        keyboard.Open(textInput, RulesFor(maxTextLength));
        SetNavBy(Part(kInputPanel, "INPUT_AREA"));
    }
    if (!m_typedInto)
        return;

    *m_typedInto = keyboard.Text();
    if (ShownPanel() == kSignInPanel) {
        ShowSignInFields();
    } else {
        SetLine("INPUT_TEXT", keyboard.WithCaret(ToUpper(textInput)));
        Utils::TrySetChildActive(m_panel, "PAD_HINT", keyboard.IsOpen() && Input::LastDevice() == InputDevice::Pad,
                                 true);
    }
    // Comes after the copy above, so that text typed just before closing is kept.
    if (!keyboard.IsOpen()) {
        m_typedInto = nullptr;
        SetNavBy(Part(kSharedButtons, "BTN_CONFIRM"));
    }
}

// Drops a pending request too, or the next UpdateKeyboard would open the keyboard again. Text
// typed since the last UpdateKeyboard is not copied.
void PopUpController::tryDestroyKeyboard() {
    keyboard.Close();
    openKeyBoard = false;
    m_typedInto = nullptr;
}

void PopUpController::ShowTwitterLogIn(Component* target, Name onConfirm, Name onCancel) {
    Prepare(kSignInPanel, PopupType::InputPopup, {.target = target, .confirm = onConfirm, .cancel = onCancel});
    m_signInName = PreferencesExt::GetString(SnowboardConst::KEY_TWITTER_NAME);
    ShowSignInFields();
    Open(eActiveButton::NormalConfirm);
}

void PopUpController::ShowSignInFields() {
    // Knows the field being typed into by its address, so the member itself must be passed, not a
    // copy. That field shows the caret even while empty, where the other shows its placeholder.
    const auto show = [this](Text label, const std::string& field, const std::string& shown, Text placeholder) {
        if (m_typedInto == &field && keyboard.IsOpen())
            SetLine(label, keyboard.WithCaret(shown));
        else
            SetLine(label, field.empty() ? placeholder : shown);
    };
    show("NAME_INPUT_TEXT", m_signInName, m_signInName, "NAME");
    show("PWD_INPUT_TEXT", m_password, std::string(m_password.size(), '*'), "PASSWORD");
    Shown<GuiToggle>("CHECK_MARK").SetOn(RemembersSignInName());
}

void PopUpController::OnNameOpen() {
    PlaySoundById(UISound::CLICK_SOUND);
    // Stores what was typed into the other field before m_typedInto and the keyboard's text are
    // replaced.
    UpdateKeyboard();
    m_typedInto = &m_signInName;
    keyboard.Open(m_signInName, RulesFor(kLongestSignInField));
}

void PopUpController::OnPwdOpen() {
    PlaySoundById(UISound::CLICK_SOUND);
    UpdateKeyboard();
    m_typedInto = &m_password;
    // Opens empty, so the next UpdateKeyboard replaces the old password with whatever has been
    // typed by then.
    keyboard.Open("", {.maxLength = kLongestSignInField, .asciiOnly = true});
}

void PopUpController::OnToggleMark() {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    PreferencesExt::SetInt(SnowboardConst::KEY_REMEMBER_TWITTER_INFO, RemembersSignInName() ? 0 : 1);
    ShowSignInFields();
}

void PopUpController::OnTwitterConfirm() {
    UpdateKeyboard();
    if (RemembersSignInName())
        PreferencesExt::SetString(SnowboardConst::KEY_TWITTER_NAME, m_signInName);
    else
        PreferencesExt::DeleteKey(SnowboardConst::KEY_TWITTER_NAME);
    // The callback gets one string: the name "abc" and the password "xyz" arrive as "abc,xyz".
    Answer(m_callbacks.confirm, m_signInName + "," + m_password);
}

} // namespace TQ_SnowboardGame::UI
