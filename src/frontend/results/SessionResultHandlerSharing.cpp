/*
 * Shares the result by mail or Twitter and rewards the first post of a completed run. Both buttons
 * pass through BeginSharing and build their message from Story. A tweet may need a login first, in
 * which case the login event posts it. The outcome of either channel arrives later through the
 * static events, and twitterPost handles a successful tweet. PostStory and Story read m_session,
 * so it must be filled when an event arrives.
 */
#include "common/TQDebug.h"
#include "engine/core/Localization.h"
#include "frontend/results/SessionResultHandler.h"
#include "gamedata/definitions/SnowboardLevelDefinition.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/TQApplication.h"
#include "platform/TQPlugins.h"
#include "platform/analytics/SnowboardAnalyticsHelper.h"
#include "platform/device/TQEtcetera.h"
#include "platform/services/TQMail.h"
#include "platform/services/TQTwitter.h"
#include "platform/settings/PluginDatabase.h"
#include "scoring/session/SnowboardPlayerResults.h"
#include "ui/Utils.h"
#include "ui/popup/PopUpController.h"
#include "ui/screens/ProfileStrip.h"
#include "ui/text/EN_LANG.h"
#include "ui/text/Texts.h"

namespace TQ_SnowboardGame::UI {

using Localization::Text;
using namespace TQPlugin;

namespace {

// Used for the payment, the strip, the analytics event and the popup text, so that all four agree.
constexpr int kFirstPostExp = 1000;

void Tell(std::string_view bodyKey, std::string_view titleKey) {
    PopUpController::Require().ShowSmallInfoPopup(Text(bodyKey), Text(titleKey));
}

/// False, after saying so, while the device is offline.
bool BeginSharing(const std::string& channel) {
    PlayUISound(UISound::CLICK_SOUND);
    // Checked before the event is logged, so attempts made offline are not counted as shares.
    if (!TQApplication::IsOnline()) {
        Tell(EN_LANG::IN_APP_ERROR, EN_LANG::WARNING_TEXT);
        return false;
    }
    Utils::LogEventWithParameter("SessionResult_ShareScore", "SessionResultShareScore", channel);
    return true;
}

} // namespace

bool SessionResultHandler::CanMail() {
    // Plugins is tested first, and the database is not asked when there are none. Unlike CanPost,
    // this also rules out Amazon Fire TV.
    return Plugins() && PluginDatabase::Instance()->MailEnabled() && !TQEtcetera::IsAmazonFireTV() &&
           !TQEtcetera::IsGoogleTV();
}

bool SessionResultHandler::CanPost() {
    return Plugins() && PluginDatabase::Instance()->TwitterEnabled() && !TQEtcetera::IsGoogleTV();
}

void SessionResultHandler::SubscribeToSharing() {
    // No text is kept from the button press. After a login the story is built afresh from the
    // session.
    TQTwitter::OnLoginSucceededEvent.Subscribe(this, [this](const std::string&) { PostStory(); });
    TQTwitter::OnRequestDidFinishEvent.Subscribe(this, [this](const Json&) { twitterPost(); });
    TQTwitter::OnRequestDidFailEvent.Subscribe(
        this, [](const std::string&) { Tell(EN_LANG::TW_POST_FAILED, EN_LANG::FAILED_TEXT); });
    TQMail::OnEmailSharedSucceededEvent.Subscribe(this, [] { Tell(EN_LANG::EMAIL_SENT, EN_LANG::SUCCESSFUL_TEXT); });
    TQMail::OnEmailSharedFailedEvent.Subscribe(this, [](const std::string&) {
        PopUpController::Require().ShowLargeInfoPopup(Text(EN_LANG::EMAIL_WARNING), Text(EN_LANG::WARNING_TEXT));
    });
}

// The handlers are held by static events and some capture this screen, so each subscription above
// needs its counterpart here. Otherwise an event could call into a screen that is gone.
void SessionResultHandler::UnsubscribeFromSharing() {
    TQTwitter::OnLoginSucceededEvent.Unsubscribe(this);
    TQTwitter::OnRequestDidFinishEvent.Unsubscribe(this);
    TQTwitter::OnRequestDidFailEvent.Unsubscribe(this);
    TQMail::OnEmailSharedSucceededEvent.Unsubscribe(this);
    TQMail::OnEmailSharedFailedEvent.Unsubscribe(this);
}

ResultTexts::Story SessionResultHandler::Story() const {
    ResultTexts::Story story{.player = SnowboardPlayerProfile::Current()->playerName,
                             .track = m_session->Track().Name(),
                             .score = m_session->Rider().score,
                             .isMatch = IsMatch()};
    // Opponent and outcome are filled only for a match. Outside one they keep their defaults, and
    // RemotePlayerResults is not asked, which would log a missing opponent.
    if (story.isMatch) {
        const TQPlayerResults& opponent = RemotePlayerResults();
        story.opponent = opponent.name;
        story.outcome = ResultTexts::OutcomeOf(story.score, opponent.score);
    }
    return story;
}

void SessionResultHandler::OnMail() {
    if (!BeginSharing("Mail"))
        return;
    Plugins()->Mail()->SharePost(SnowboardConst::APP_NAME, IsMatch() ? ResultTexts::GetSocialMMMSG(Story())
                                                                     : ResultTexts::GetSocialRegularMSG(Story()));
}

void SessionResultHandler::OnTwitter() {
    if (!BeginSharing("Twitter"))
        return;
    // Without a login nothing is posted here. PostStory then runs from OnLoginSucceededEvent, and
    // a login that does not succeed leaves the result unposted.
    if (Plugins()->Twitter()->IsLoggedIn())
        PostStory();
    else
        Plugins()->Twitter()->Login();
}

void SessionResultHandler::PostStory() const {
    Plugins()->Twitter()->PostStatusUpdate(ResultTexts::GetSocialTwitterMSG(Story()));
}

void SessionResultHandler::twitterPost() {
    TQDebug::Log("Successfully posted to Twitter");
    SnowboardPlayerProfile& profile = *SnowboardPlayerProfile::Current();
    // The order of the two tests matters. For an incomplete run the flag is left alone, so the
    // reward stays open for a later post. For a complete run the exchange sets it, so the first
    // post earns 1000 EXP and later ones get only the plain confirmation.
    if (!m_session->Game().isMatchComplete || std::exchange(profile.hasTwitterPosted, true)) {
        Tell(EN_LANG::TW_POST_DONE, EN_LANG::SUCCESSFUL_TEXT);
        return;
    }
    profile.AddEXP(kFirstPostExp);
    Strip()->UpdateCashGain(kFirstPostExp);
    SnowboardAnalyticsHelper::LogResourceEvent(kFirstPostExp, SnowboardAnalyticsHelper::eResourceEventItemType::Reward,
                                               "Twitter");
    PopUpController::Require().ShowLargeInfoPopup(TextWith("record_share_reward_earn", std::to_string(kFirstPostExp)),
                                                  Text("text_reward"));
}

} // namespace TQ_SnowboardGame::UI
