/*
 * Handles the e-mail and social account buttons of the option menu's profile page. The e-mail
 * button leads to a name popup, which calls OnEmailEditConfirm by its registered name. A valid
 * address is sent for registration, stored in the current profile and shown. The Twitter button
 * logs in or out depending on the session, and its label follows that state. Server replies end up
 * only in the log.
 */
#include "customisation/options/EmailRegistration.h"
#include "customisation/options/OptionMenuHandler.h"
#include "engine/core/Localization.h"
#include "engine/core/Text.h"
#include "engine/gui/GuiText.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/TQPlugins.h"
#include "platform/device/TQEtcetera.h"
#include "platform/services/TQTwitter.h"
#include "platform/settings/PluginDatabase.h"
#include "ui/controls/UIButtonExtention.h"
#include "ui/popup/PopUpController.h"
#include "ui/text/TQTextController.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr char kConnectKey[] = "game_options_profile_connected_tw";
constexpr char kDisconnectKey[] = "game_options_profile_disconnect";

TQPlugin::TQTwitter* Twitter() {
    return UIController::Plugins() ? UIController::Plugins()->Twitter() : nullptr;
}

void LogReply(const sServerResponse& response, std::string_view onSuccess) {
    Log::Info("Response time: {}", response.m_responseTime);
    if (response.m_requestedWWW.error.empty())
        Log::Info("{}", onSuccess);
    else
        Log::Info("ERROR:----------------{}", response.m_requestedWWW.error);
}

} // namespace

// Registers under text names the handlers that control tables and popups refer to by string.
// Renaming one here means changing those strings too.
void OptionMenuHandler::DescribeAccounts(TypeBuilder<OptionMenuHandler>& type) {
    type.Method("OnEmail", &OptionMenuHandler::OnEmail);
    type.Method("OnEmailEditConfirm", &OptionMenuHandler::OnEmailEditConfirm);
    type.Method("OnTwitter", &OptionMenuHandler::OnTwitter);
}

void OptionMenuHandler::ConfigAccounts() {
    const TQPlugin::PluginDatabase* plugins = TQPlugin::PluginDatabase::Instance();
    // The null test comes first, so the two lines below read plugins only when offersAccounts has
    // shown it to be set. On Google TV both buttons are hidden.
    const bool offersAccounts = plugins && !TQEtcetera::IsGoogleTV();
    Part("BTN_FB").SetActive(offersAccounts && plugins->FacebookEnabled());
    Part("BTN_TWITTER").SetActive(offersAccounts && plugins->TwitterEnabled());
    // Only the logged-in label is set here; with no session the button keeps the text it already
    // has.
    if (Twitter() && Twitter()->IsLoggedIn())
        Part<UIButtonExtention>("BTN_TWITTER").SetLocalizeTextByKey(kDisconnectKey);
    ShowEmail();
}

void OptionMenuHandler::ShowEmail() {
    using enum TQTextController::eWrapMode;
    const std::string& address = currentProfile->playerEmail;
    // The prompt for an empty address may wrap onto a new line, while a real address is cut at its
    // end to stay on one.
    Part<TQTextController>("PLAYER_EMAIL").m_wrapMode = address.empty() ? newline : cutend;
    Part<GuiText>("PLAYER_EMAIL")
        .SetText(address.empty() ? Localization::Text("profile_enter_email_text") : ToUpper(address));
}

void OptionMenuHandler::OnEmail() {
    if (!ClickOnlineFeature())
        return;
    PopUpController::Require().TakeUserName("", this, "OnEmailEditConfirm", "", /*hideCancel=*/false, /*isEmail=*/true,
                                            "profile_email_info", "profile_email_desc", /*openNativeKeyboard=*/true);
}

void OptionMenuHandler::OnEmailEditConfirm(const std::string& text) {
    // A device's keyboard may hand its caret over with the text.
    const std::string address = text.ends_with('|') ? text.substr(0, text.size() - 1) : text;
    if (!GameUtil::IsValidEmail(address)) {
        PopUpController::Require().ShowLargeYesNoPopup(Localization::Text("text_invalid_email"),
                                                       Localization::Text("text_invalid"), this, "OnEmail");
        return;
    }
    EmailRegistration::Send(address, "", {this, &OptionMenuHandler::Callback});
    // Stored at once, without waiting for the reply, because Callback only logs.
    currentProfile->playerEmail = address;
    ShowEmail();
}

void OptionMenuHandler::Callback(const sServerResponse& serverResp) {
    LogReply(serverResp, serverResp.m_requestedWWW.text);
}

// Passes the address as the second argument of Send, where OnEmailEditConfirm uses the first. An
// empty address sends nothing.
void OptionMenuHandler::facebookEmailRetrieved(const std::string& aEmail) {
    if (!aEmail.empty())
        EmailRegistration::Send("", aEmail, {this, &OptionMenuHandler::UpdateFBCallback});
}

void OptionMenuHandler::UpdateFBCallback(const sServerResponse& serverResp) {
    LogReply(serverResp, "Email Added!");
}

void OptionMenuHandler::OnTwitter() {
    if (!ClickOnlineFeature() || !Twitter())
        return;
    // Login gives no result here, so the label stays as it is until twitterLogin runs. Logout
    // below changes it straight away.
    if (!Twitter()->IsLoggedIn()) {
        Twitter()->Login();
        return;
    }
    Twitter()->Logout();
    Part<UIButtonExtention>("BTN_TWITTER").SetLocalizeTextByKey(kConnectKey);
}

void OptionMenuHandler::twitterLogin(const std::string&) {
    Part<UIButtonExtention>("BTN_TWITTER").SetLocalizeTextByKey(kDisconnectKey);
}

} // namespace TQ_SnowboardGame::UI
