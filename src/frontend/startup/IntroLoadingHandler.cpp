/*
 * Starts the services behind the loading screen and opens the main menu when they are ready or
 * have taken too long. The state machine goes from loadPlugins through validatePlugins and
 * GDPRLoading to loadGame. The game network is the one service waited for, and
 * m_isGameNetworkLoaded records that the wait is over. Both the login event and the regular check
 * in ValidatePlugins can set it through CheckGameNetworkLoaded.
 */
#include "frontend/startup/IntroLoadingHandler.h"

#include "engine/scene/Scenes.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardPluginHandler.h"
#include "platform/device/DEVICE.h"
#include "platform/device/TQEtcetera.h"
#include "platform/games/TQGameNetwork.h"
#include "ui/Services.h"
#include "ui/Utils.h"
#include "ui/popup/UnsavedCareerNotice.h"

namespace TQ_SnowboardGame::UI {

using TQPlugin::TQGameNetwork;

namespace {

const char* DeviceTypeName() {
    if (TQEtcetera::isLargeDevice())
        return "Tablet";
    return TQEtcetera::IsAmazonFireTV() || TQEtcetera::IsGoogleTV() ? "TV" : "Phone";
}

} // namespace

void IntroLoadingHandler::Describe(TypeBuilder<IntroLoadingHandler>& type) {
    type.Name("TQ_SnowboardGame.UI.IntroLoadingHandler").Base<UIController>();
}

void IntroLoadingHandler::OnBegin() {
    UIController::OnBegin();
    m_stateMachine.AddState(eUIState::loadPlugins, {StartServices, [this] { WaitForServices(); }});
    m_stateMachine.AddState(eUIState::validatePlugins, {.UpdateMethod = [this] { ValidatePlugins(); }});
    // This state passes straight on to loadGame, and nothing here enters GDPRShowing.
    m_stateMachine.AddState(eUIState::GDPRLoading, {[this] { m_stateMachine.SetState(eUIState::loadGame); }});
    m_stateMachine.AddState(eUIState::GDPRShowing, {});
    // Tried on entry and again on each update, because an untold notice may hold the menu back for
    // a while.
    m_stateMachine.AddState(eUIState::loadGame, {LoadGameOnceTold, LoadGameOnceTold});
    m_stateMachine.SetState(eUIState::loadPlugins);
}

void IntroLoadingHandler::OnEnableImpl() {
    TQGameNetwork::OnLoggedInEvent.Subscribe(this, &IntroLoadingHandler::CheckGameNetworkLoaded);
    TQGameNetwork::OnLoginFailedEvent.Subscribe(this, &IntroLoadingHandler::OnGameNetworkFailedEvent);
}

void IntroLoadingHandler::OnDisableImpl() {
    TQGameNetwork::OnLoggedInEvent.Unsubscribe(this);
    TQGameNetwork::OnLoginFailedEvent.Unsubscribe(this);
}

void IntroLoadingHandler::StartServices() {
    SnowboardPluginHandler::GetInstance()->Initialize();
    Services::CheckForNewVersion();
    Utils::LogEventWithParameter("DeviceClassGroup", "DeviceClass", EnumToString(DEVICE::DEVICE_CLASS));
    Utils::LogEventWithParameter("Device Type", "Type", DeviceTypeName());
}

void IntroLoadingHandler::WaitForServices() {
    // Holds the state for a minimum time, even if the services are ready sooner.
    if (m_stateMachine.StateActiveTime() > LOAD_PLUGINS_MIN_TIME)
        m_stateMachine.SetState(eUIState::validatePlugins);
}

void IntroLoadingHandler::ValidatePlugins() {
    // Limits the network check to one per interval, while the timeout below is tested on every
    // update. Unscaled time keeps the interval independent of the game's time scale.
    if (Time::Unscaled() - m_lastCheckTime > CHECK_LOAD_PLUGINS_DELTA) {
        m_lastCheckTime = Time::Unscaled();
        Log::Info("Validating plugins ...");
        CheckGameNetworkLoaded();
    }
    // The first launch has a limit of its own. Running out of time only logs a warning, so a
    // network that does not answer cannot keep the player from the game.
    const float timeout = SnowboardConst::APP_RUN_COUNT == 1 ? FIRST_LAUNCH_TIMEOUT : NORMAL_TIMEOUT;
    if (m_isGameNetworkLoaded)
        Log::Info("LoadPlugins all loaded!");
    else if (m_stateMachine.StateActiveTime() >= timeout)
        Log::Warning("LoadPlugins timeout.");
    else
        return;
    m_stateMachine.SetState(eUIState::GDPRLoading);
}

void IntroLoadingHandler::LoadGameOnceTold() {
    // The main menu may open with the age gate and the name prompt, which a notice must not follow.
    const UnsavedCareerNotice* notice = Scenes::FindComponent<UnsavedCareerNotice>();
    if (!notice || !notice->HasUntold())
        Scenes::Load(SnowboardConst::MAIN_MENU);
}

void IntroLoadingHandler::CheckGameNetworkLoaded() {
    if (m_isGameNetworkLoaded)
        return;
    Log::Info("Checking GameNetwork ...");
    TQGameNetwork* network = Services::GameNetwork();
    if (!network || !network->IsImplemented()) {
        // A service that is switched off would never answer.
        m_isGameNetworkLoaded = true;
    } else if (network->IsAuthenticated()) {
        // A login without an alias does not count as loaded yet, so a later check asks again.
        m_isGameNetworkLoaded = !network->GetPlayerAlias().empty();
        if (m_isGameNetworkLoaded) {
            Log::Info("GameNetwork Loaded!");
            Log::Info("TQPlugins.GetInstance().GameNetwork.GetPlayerAlias()={}", network->GetPlayerAlias());
        }
    } else if (network->LoginFailedCount() == 0) {
        Log::Info("CheckGameNetworkLoaded::GameNetwork.Login");
        network->Login();
    }
}

} // namespace TQ_SnowboardGame::UI
