/*
 * Gives six platform services a screen each for trying them by hand. While a screen is drawn,
 * GridButton runs the function of a pressed button, which calls the service. Answers arrive
 * through events that OnActivate ties to the log with LogEvent, and the base class unties them on
 * deactivation. The push and Dolby screens listen to no events.
 */
#include "devtools/testscenes/GridScreens.h"

#include "devtools/testscenes/TestScenes.h"
#include "engine/core/Settings.h"
#include "platform/PlatformSupport.h"
#include "platform/TQPlugins.h"
#include "platform/games/TQGameNetwork.h"
#include "platform/services/TQDolby.h"
#include "platform/services/TQLocalNotification.h"
#include "platform/services/TQMail.h"
#include "platform/services/TQTwitter.h"
#include "platform/settings/PluginDatabase.h"
#include "platform/web/TQPushNotification.h"

using namespace TQPlugin;
using TestScenes::Hub;

namespace {

// Called inside the button functions, so the setting is looked up at the press and not at each
// drawing.
const std::string& PictureUrl() {
    return Settings::Get("developer.pictureUrl").AsString();
}

} // namespace

void TestManagerTwitter::Describe(TypeBuilder<TestManagerTwitter>& type) {
    type.Name("TestManagerTwitter").Base<GridScreen>();
}

// LogEvent puts nothing between the line and the event's argument, so a line that introduces one
// ends in a colon and a space. The events are tied here, and not in DrawControls, which runs again
// and again and would add a subscription each time.
void TestManagerTwitter::OnActivate() {
    LogEvent(TQTwitter::OnTwitterInitializedEvent, LogLevel::Info, "Twitter successfully initialized");
    LogEvent(TQTwitter::OnLoginSucceededEvent, LogLevel::Info, "Twitter login succeeded - Username: ");
    LogEvent(TQTwitter::OnLoginFailedEvent, LogLevel::Error, "Twitter login failed: ");
    LogEvent(TQTwitter::OnRequestDidFinishEvent, LogLevel::Info, "On request did finish - Result: ");
    LogEvent(TQTwitter::OnRequestDidFailEvent, LogLevel::Error, "On request did fail - Error: ");
}

void TestManagerTwitter::DrawControls() {
    TQTwitter& twitter = *Hub().Twitter();
    const TwitterDefinition& account = PluginDatabase::Instance()->Twitter();
    // The functions may capture local references because GridButton calls them before it returns
    // and does not keep them. The two account values are read only when the button is pressed.
    GridButton(0, 0, "Initialize", [&] { twitter.Init(account.ConsumerKey(), account.ConsumerSecret()); });
    GridButton(0, 1, "Login", [&] { twitter.Login(); });
    GridButton(0, 2, "Logout", [&] { twitter.Logout(); });
    GridButton(1, 0, "Perform Get Request", [&] { twitter.PostStatusUpdate("Test Message"); });
    // The number is taken before it is raised, so the first post of a run reads "Test Message 0"
    // and the next "Test Message 1". It is used up even if the post fails.
    GridButton(1, 1, "Text Post", [&] { twitter.PostStatusUpdate(fmt::format("Test Message {}", count++)); });
    GridButton(1, 2, "Image Post", [&] { twitter.PerformImagePostRequest("Test Message", PictureUrl()); });
    // The login state is asked for at each drawing, so the label follows it without an event.
    InfoLabel(fmt::format("Twitter Logged In: {}", BoolText(twitter.IsLoggedIn())));
}

void TestManagerMail::Describe(TypeBuilder<TestManagerMail>& type) {
    type.Name("TestManagerMail").Base<GridScreen>();
}

// The failure line ends ready for the error text, and is logged at error level so that it stands
// apart from a success.
void TestManagerMail::OnActivate() {
    LogEvent(TQMail::OnEmailSharedSucceededEvent, LogLevel::Info, "Email share succeeded.");
    LogEvent(TQMail::OnEmailSharedFailedEvent, LogLevel::Error, "Email share failed - Error: ");
}

void TestManagerMail::DrawControls() {
    TQMail& mail = *Hub().Mail();
    GridButton(0, 0, "Share Post", [&] { mail.SharePost("Test Subject", "Test Message"); });
    GridButton(0, 1, "Share Image Post",
               [&] { mail.ShareImagePost("Test Subject", "Test Message", PictureUrl(), "Test Image"); });
}

void TestManagerGameNetwork::Describe(TypeBuilder<TestManagerGameNetwork>& type) {
    type.Name("TestManagerGameNetwork").Base<GridScreen>();
}

// Both settings are read once, when the screen is constructed. A later change to them does not
// reach this object, but its public members can still be set directly.
TestManagerGameNetwork::TestManagerGameNetwork()
    : LeaderboardID(Settings::Get("developer.leaderboardId").AsString()),
      AchievementID(Settings::Get("developer.achievementId").AsString()) {}

void TestManagerGameNetwork::OnActivate() {
    LogEvent(TQGameNetwork::OnLoggedInEvent, LogLevel::Info, "Login successful");
    LogEvent(TQGameNetwork::OnLoginFailedEvent, LogLevel::Error, "Login failed");
    LogEvent(TQGameNetwork::OnNotAvailableEvent, LogLevel::Warning, "Game service not available");
    LogEvent(TQGameNetwork::OnNotAuthenticatedEvent, LogLevel::Info, "Not authenticated");
}

void TestManagerGameNetwork::DrawControls() {
    TQGameNetwork& games = *Hub().GameNetwork();
    GridButton(0, 0, "Login", [&] { games.Login(); });
    // The function reads LeaderboardID through the object, so a press uses the value the member
    // has at that moment.
    GridButton(0, 1, "Show Leaderboard", [&] { games.ShowLeaderboard(LeaderboardID); });
    GridButton(0, 2, "Report Leaderboard Score",
               [&] { games.ReportLeaderboardScore(LeaderboardScore, LeaderboardID); });
    GridButton(1, 0, "Reset Achievements", [&] { games.ResetAchievements(); });
    GridButton(1, 1, "Report Achievements", [&] { games.ReportAchievements(AchievementID); });
    GridButton(1, 2, "Show Achievements", [&] { games.ShowAchievements(); });
}

void TestManagerLocalNotification::Describe(TypeBuilder<TestManagerLocalNotification>& type) {
    type.Name("TestManagerLocalNotification").Base<GridScreen>();
    // This name must stay the same as the one given to ScheduleAfterSeconds below, since the
    // scheduled notification refers to its action by text.
    type.Method("NotificationAction", &TestManagerLocalNotification::NotificationAction);
}

void TestManagerLocalNotification::OnActivate() {
    LogEvent(TQLocalNotification::OnLocalNotificationReceivedEvent, LogLevel::Info,
             "Local notification received - User Info: ");
}

void TestManagerLocalNotification::DrawControls() {
    TQLocalNotification& notifications = *Hub().LocalNotification();
    GridButton(0, 0, "Notification After 5 Seconds", [&] {
        // The kind travels as its name, not its number, so the data is an object whose "type" is
        // "Repeated". Renaming the value in DescribeEnum changes what is sent.
        const Json userData = Json::Map({{"type", EnumToString(eNotificationType::Repeated)}});
        notifications.ScheduleAfterSeconds(5, "Test Message", "NotificationAction", userData);
    });
    GridButton(0, 1, "Cancel All Notifications", [&] { notifications.CancelAllNotification(); });
    // The counter rises only when NotificationAction runs, so a change in this label shows that
    // the action was reached, not merely that something was scheduled.
    InfoLabel(fmt::format("Notification Action Counter: {}", counter));
}

void TestManagerPushNotification::Describe(TypeBuilder<TestManagerPushNotification>& type) {
    type.Name("TestManagerPushNotification").Base<GridScreen>();
}

void TestManagerPushNotification::DrawControls() {
    // This service may be absent from the hub, so it is tested before use. The exception is caught
    // by GridButton, which logs its text: a press without the service leaves an error line and the
    // screen carries on.
    GridButton(0, 0, "Register", [] {
        if (!Hub().PushNotification())
            throw std::logic_error("the plugin settings do not enable push messages");
        Hub().PushNotification()->Register();
    });
}

void TestManagerDolby::Describe(TypeBuilder<TestManagerDolby>& type) {
    type.Name("TestManagerDolby").Base<GridScreen>();
}

// There is nothing to press here: the screen is a single label, with availability asked for at
// each drawing.
void TestManagerDolby::DrawControls() {
    InfoLabel(fmt::format("Dolby Available: {}", BoolText(Hub().Dolby()->IsAvailable())));
}
