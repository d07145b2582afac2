/*
 * Draws the menu that leads to the test scenes. OnCreate pairs each button text with a scene and a
 * service from the hub, and each drawing passes these rows to DrawRow, which decides from the
 * service whether a press loads the scene or only logs a message.
 */
#include "devtools/testscenes/TestManager.h"

#include "devtools/testscenes/TestManagerBase.h"
#include "engine/gui/DebugGui.h"
#include "platform/TQApplication.h"
#include "platform/TQPlugins.h"
#include "platform/analytics/TQAnalytics.h"
#include "platform/cloud/TQCloud.h"
#include "platform/games/TQGameNetwork.h"
#include "platform/mediation/TQMediationController.h"
#include "platform/services/TQDolby.h"
#include "platform/services/TQLocalNotification.h"
#include "platform/services/TQMail.h"
#include "platform/services/TQRecorder.h"
#include "platform/services/TQTwitter.h"
#include "platform/time/TQDailyReward.h"
#include "platform/web/TQPushNotification.h"

void TestManager::Describe(TypeBuilder<TestManager>& type) {
    type.Name("TestManager").Base<Component>();
}

void TestManager::OnCreate() {
    // The service handles are taken once, so the hub must have its services before this object is
    // created.
    const TQPlugin::TQPlugins& hub = TestScenes::Hub();
    m_testManagers = {
        {"Ads", "AdTestScene", hub.MediationController()},
        {"Analytics", "AnalyticsTestScene", hub.Analytics()},
        {"Twitter", "TwitterTestScene", hub.Twitter()},
        {"Mail", "MailTestScene", hub.Mail()},
        {"Game Network", "GameNetworkTestScene", hub.GameNetwork()},
        {"Dolby", "DolbyTestScene", hub.Dolby()},
        {"Local Notification", "LocalNotificationTestScene", hub.LocalNotification()},
        {"Push Notification", "PushNotificationTestScene", hub.PushNotification()},
        {"Daily Reward", "DailyRewardTestScene", hub.DailyReward()},
        {"Cloud", "CloudTestScene", hub.Cloud()},
        {"Recorder", "RecordingScene", hub.Recorder()},
        {"Shaders", "ShadersScene", nullptr},
    };
}

void TestManager::OnDebugGui() {
    // The menu is not derived from TestManagerBase, so it borrows that class's static helpers and
    // has to set the text size itself.
    TestManagerBase::ApplyTextSize();
    TestManagerBase::BeginLeftBox("TestManager");
    // Once pressed, the button is no longer drawn, and this object has no way to turn the flag
    // off. The rows below already see the change in the same pass.
    if (!m_debugButtons && DebugGui::Button("DEBUG NOT SUPPORTED PLUGINS"))
        m_debugButtons = true;
    for (const TestManagerInfo& row : m_testManagers)
        DrawRow(row);
    DebugGui::EndBox();
}

void TestManager::DrawRow(const TestManagerInfo& row) const {
    // The null test comes first because IsImplemented can only be asked of a service that is
    // there. A row without one can therefore be opened, as the "Shaders" row relies on.
    const bool canOpen = !row.plugin || m_debugButtons || row.plugin->IsImplemented();
    // A missing service shows in the text: the shader row reads "Null Plugin:Shaders".
    const std::string name = row.plugin ? row.name : "Null Plugin:" + row.name;
    // A service that is not implemented still gets a button, such as "Mail" with "(Not Supported)"
    // on a second line, and pressing it only logs.
    if (!TestManagerBase::Button(canOpen ? name : name + "\n(Not Supported)"))
        return;
    if (canOpen)
        TQPlugin::TQApplication::LoadScene(row.sceneName);
    else
        Log::Info("Not supported on this platform.");
}
