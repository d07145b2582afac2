#pragma once

#include "gamedata/menus/ScreenRecords.h"
#include "platform/analytics/TQAnalytics.h"
#include "ui/screens/UIController.h"

class GuiText;

namespace TQ_SnowboardGame {
class SnowboardLevelDefinition;
}

namespace TQ_SnowboardGame::UI {

/// The lobby, where the player hosts a match against one other rider or joins one.
class MultiPlayerUIHandler : public UIController {
public:
    static void Describe(TypeBuilder<MultiPlayerUIHandler>& type);

    static MultiplayerUIHandlerHelper& CachedHelper();
    /// Whether a friend could have that name, and it is not the hint that stands in for one.
    static bool IsValidName(std::string_view name);
    static bool IsValidHostName(std::string_view name);

    void OnCreate() override;
    void OnBegin() override;

    void UpdateProfileExpInfo(int exp) override;
    void OnMMReadyToLoad(const std::string& aLevel, eNetworkMode netMode) override;
    void SetUIControlState(SceneObject* target, bool active) override;

    /// Any only for a public guest.
    eSnowboardGameMode CurrentGameMode();
    std::string CurrentGameModeText();

private:
    static constexpr int kAnyModeIndex = 3;

    // The screen

    void OnEnableImpl() override;
    void OnDisableImpl() override;
    /// A path below the template's root. Throws ContentError when there is no such part.
    SceneObject& Part(std::string_view path) const;
    SceneObject& HostPart(std::string_view path) const;
    SceneObject& JoinPart(std::string_view path) const;
    static GuiText& Label(SceneObject& part);
    static void ShowInfo(std::string_view textKey, std::string_view titleKey);
    void TakeNewlyUnlockedTrack();
    void ConfigButtons();
    void ConfigNavigation();
    void MultiplayerSlideIn();
    void OnChangeNavigation(eInputNavigation direction, eInputEvent& evt);
    void OnBack();

    // The choices

    bool IsHosting() const { return m_currentState == eMMState::host; }
    bool IsPublicGuest() const;
    bool IsPrivateMatch() const;
    const SnowboardLevelDefinition& Course() const;

    void OnHost();
    void OnJoin();
    void OnCourseLeft() { StepCourse(-1); }
    void OnCourseRight() { StepCourse(1); }
    void OnGameModeLeft() { StepGameMode(-1); }
    void OnGameModeRight() { StepGameMode(1); }
    void FlipHostPrivacy();
    void FlipGuestPrivacy();
    void OnHostName();
    void OnConfirmSaveProfile(const std::string& name);
    void OnInfo();

    void StepCourse(int step);
    void StepGameMode(int step);
    void SelectCourse(int order);
    void AskForFriendName();

    void SetConnectionType(eMMType type);
    void SyncSessionType(eMMState type);
    void SyncSessionToggles();
    void SyncJoinMode();
    void SyncHostMode();
    void SyncGameMode();
    void SyncTrack();
    void UpdatePlayerInfo();

    // The connection

    void OnContinue();
    void StartDelayedConnect();
    void RequestMatch();
    const SnowboardLevelDefinition& PickTrackForGuest();
    std::string ConnectingText() const;
    void OnPopupTextUpdate();
    void TryAgainPopup();
    /// Ends the wait and asks whether to try again, saying why with that text.
    void OfferAnotherTry(const char* reasonKey);
    void InitiateDelayedConnection();
    void ForceClose();
    static void ForgetMatch();
    TQPlugin::TQAnalytics::Parameters DescribeConnection() const;

    void onConnected();
    void onDisconnected();
    void onLevelLoad();
    void onHostRefused();

    eMMState m_currentState = eMMState::none;
    int m_gameModeIndex = kAnyModeIndex;
    std::string m_currentTrack; ///< of the host's picker
    Vector3 m_connectGOdefaultPos;
    Vector3 m_settingsPanelGOdefaultPos;
    float xOffSet = 20.0f;
    float simulationTime = 0.35f; ///< seconds that the panels take to slide in
    bool m_isLocked = false;      ///< the host's course is
    bool AllAvailableSelected = true;
    int m_countDown = 0; ///< seconds
    bool m_isMatchReady = false;
};

} // namespace TQ_SnowboardGame::UI
