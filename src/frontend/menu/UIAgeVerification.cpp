/*
 * Asks for a birth date, decides whether the player is old enough and stores the answer in the
 * profile. OpenMenu prepares the picker, links and earlier failure; OnConfirm validates, saves and
 * either shows the failure popup or raises the success event.
 */
#include "frontend/menu/UIAgeVerification.h"

#include "common/DateTime.h"
#include "engine/core/Settings.h"
#include "engine/gui/GuiText.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/TQApplication.h"
#include "ui/controls/UIDatePicker.h"

namespace TQ_SnowboardGame::UI {

namespace {

const std::string& PrivacyPolicy() {
    return Settings::Get("links.privacyPolicy").AsString();
}

const std::string& TermsOfServices() {
    return Settings::Get("links.termsOfService").AsString();
}

// The chrono month and day convert to unsigned only explicitly, hence the double conversion.
DateTime MidnightOf(std::chrono::year_month_day date) {
    return {static_cast<int>(date.year()), static_cast<int>(unsigned{date.month()}),
            static_cast<int>(unsigned{date.day()})};
}

} // namespace

// The field names are the keys for the scene data and differ from the member names, so a member
// can be renamed without touching the data, but a key cannot.
void UIAgeVerification::Describe(TypeBuilder<UIAgeVerification>& type) {
    type.Name("TQ_SnowboardGame.UI.UIAgeVerification").Base<Component>();
    type.Field("datePicker", &UIAgeVerification::m_datePicker);
    type.Field("failedPopUp", &UIAgeVerification::m_ageVerificationFailedPopUp);
    type.Field("invalidInputPopUp", &UIAgeVerification::m_invalidInputPopUp);
    type.Field("invalidInputBody", &UIAgeVerification::m_invalidInputBody);
    type.Field("privacyButton", &UIAgeVerification::m_privacyButton);
    type.Field("termsButton", &UIAgeVerification::m_termsButton);
    type.Method("OnConfirm", &UIAgeVerification::OnConfirm);
    type.Method("OpenPrivacyPolicy", &UIAgeVerification::OpenPrivacyPolicy);
    type.Method("OpenTermsOfServices", &UIAgeVerification::OpenTermsOfServices);
    type.Method("CloseInvalidInputPopUp", &UIAgeVerification::CloseInvalidInputPopUp);
}

// VAILD_AGE is a number of days, not calendar years. Reaching it exactly passes, and a birth date
// in the future gives a negative span and fails.
bool UIAgeVerification::IsOldEnough(DateTime birth, DateTime now) {
    return now - birth >= std::chrono::days(VAILD_AGE);
}

void UIAgeVerification::OpenMenu() {
    if (m_datePicker)
        m_datePicker->SetPlaceHolderDate();
    // A link without a configured address hides its button, so its handler is not offered with
    // nothing to open.
    m_privacyButton->SetActive(!PrivacyPolicy().empty());
    m_termsButton->SetActive(!TermsOfServices().empty());
    const SnowboardPlayerProfile& profile = *SnowboardPlayerProfile::Current();
    // A failed check is remembered: reopening the menu shows the failure popup straight away. A
    // player who has not been checked yet sees only the picker.
    m_ageVerificationFailedPopUp->SetActive(profile.hasCheckedAge && !profile.isValidAge);
}

void UIAgeVerification::OnConfirm() {
    // The pending input is submitted first, so the validity test sees what the player has just
    // entered.
    m_datePicker->OnInputSubmitted();
    if (!m_datePicker->IsValidDate()) {
        m_invalidInputBody->SetKey(m_datePicker->GetInvalidDateReason());
        m_invalidInputPopUp->SetActive(true);
        // Leaves before the profile is touched, so an invalid date does not count as a failed
        // check.
        return;
    }

    SnowboardPlayerProfile& profile = *SnowboardPlayerProfile::Current();
    profile.hasCheckedAge = true;
    profile.isValidAge = IsOldEnough(MidnightOf(m_datePicker->DateTime()), DateTime::Now());
    // Saved before the result is acted on, so a refusal is stored as well as a success.
    profile.Save();
    if (!profile.isValidAge) {
        m_ageVerificationFailedPopUp->SetActive(true);
        return;
    }
    Log::Info("Try to close menu");
    onAgeVerificationSuccess.Raise();
}

void UIAgeVerification::OpenPrivacyPolicy() {
    TQPlugin::TQApplication::OpenURL(PrivacyPolicy());
}

void UIAgeVerification::OpenTermsOfServices() {
    TQPlugin::TQApplication::OpenURL(TermsOfServices());
}

} // namespace TQ_SnowboardGame::UI
