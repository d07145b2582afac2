#pragma once

#include "common/TQStateMachine.h"
#include "ui/screens/UIController.h"

namespace TQ_SnowboardGame::UI {

/// Shows the title while the platform's services start and the sign-in settles, then loads the main menu once the
/// player has read what there is to tell of the career.
class IntroLoadingHandler : public UIController {
public:
    /// No consent is asked for at start-up: GDPRLoading leads straight on, and GDPRShowing is never entered.
    enum class eUIState { loadPlugins, validatePlugins, GDPRLoading, GDPRShowing, loadGame };
    friend EnumNames DescribeEnum(eUIState) {
        return NamesInOrder({"loadPlugins", "validatePlugins", "GDPRLoading", "GDPRShowing", "loadGame"});
    }

    // Unscaled seconds.
    static constexpr float LOAD_PLUGINS_MIN_TIME = 1.0f;
    static constexpr float CHECK_LOAD_PLUGINS_DELTA = 1.0f;
    static constexpr float FIRST_LAUNCH_TIMEOUT = 30.0f;
    static constexpr float NORMAL_TIMEOUT = 10.0f;

    static void Describe(TypeBuilder<IntroLoadingHandler>& type);

    void OnCreate() override { prefabName = "INTROLOADING_"; }
    void OnBegin() override;
    void Tick() override { m_stateMachine.UpdateState(); }

private:
    void OnEnableImpl() override;
    void OnDisableImpl() override;

    static void StartServices();
    void WaitForServices();
    void ValidatePlugins();
    void CheckGameNetworkLoaded();
    static void LoadGameOnceTold();
    void OnGameNetworkFailedEvent() { m_isGameNetworkLoaded = true; }

    TQPlugin::TQPattern::TQStateMachine<eUIState> m_stateMachine;
    bool m_isGameNetworkLoaded = false; ///< signed in with an alias, or failed
    float m_lastCheckTime = 0.0f;
};

} // namespace TQ_SnowboardGame::UI
