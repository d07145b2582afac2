#pragma once

#include "customisation/TabbedScreen.h"
#include "engine/core/Statics.h"
#include "gamedata/GameEnums.h"

struct sServerResponse;

namespace TQ_SnowboardGame {
class SnowboardPlayerProfile;
}

namespace TQ_SnowboardGame::UI {

/// The options screen: game settings, the player's profile and the language, a page each. Every change goes straight
/// into the profile, which is saved when the screen is left.
class OptionMenuHandler : public TabbedScreen {
public:
    enum class OptionMenuState { GameSettings, ProfileSettings, LangPage, NotDefined };

    static void Describe(TypeBuilder<OptionMenuHandler>& type);

    void OnCreate() override;
    void OnBegin() override;

    bool CanBeActiveNav() const override { return !m_localPopupOpend && UIController::CanBeActiveNav(); }
    void SetUIControlState(SceneObject* target, bool active) override;
    void ChangeNameText(const std::string& /*nameText*/) override { DisplayProfileDetail(); }

    /// Pays it at once, and counts it up in the strip.
    void AddEXPToProfile(int expToGain);
    /// Registers an address that a social network has supplied. The profile keeps its own.
    void facebookEmailRetrieved(const std::string& aEmail);

private:
    struct SettingsSnapshot {
        AudioLevel musicLevel{};
        AudioLevel sfxLevel{};
        SteeringSystem steeringSystem{};
        SensitivityLevel sensitivityLevel{};
        ToggleValue videoRecording{};
    };

    static constexpr float xOffSet = 20.0f;        ///< how far a page's columns slide
    static constexpr float simulationTime = 0.35f; ///< seconds that they take

    /// A Fire TV or a Google TV, which has no tilt sensor.
    static bool UsesTvLayout();

    // The frame: OptionMenuHandler.cpp

    void OnEnableImpl() override;
    void OnDisableImpl() override;
    void OnGameSettings() { SyncSettingsBTN(OptionMenuState::GameSettings); }
    void OnProfileSetting() { SyncSettingsBTN(OptionMenuState::ProfileSettings); }
    void OnLanguageSelection() { SyncSettingsBTN(OptionMenuState::LangPage); }
    void SyncSettingsBTN(OptionMenuState state);
    void ShowPage(OptionMenuState state);
    bool IsTab(const SceneObject* object) const;
    void OnBack();

    void OnChangeNavigation(eInputNavigation direction, eInputEvent& evt);
    void OnItemSelect(eInputEvent& evt);
    void OnControllerBack(eInputEvent& evt);
    void OnPopupOpen();
    void OnPopupDone();

    // The game settings page: OptionMenuHandlerSettings.cpp

    static void DescribeSettings(TypeBuilder<OptionMenuHandler>& type);
    void ConfigGameSettings();
    void ShowGameSettings();
    void SyncGameSettings();
    /// Puts back the settings that the page had when it was last shown.
    void OnCancelGameSettings();
    void OnRollBack();
    /// `steps` is how many of the row's level marks are lit.
    void ShowValue(std::string_view row, std::string key, int steps = 0);

    void SetMusicFX(AudioLevel level);
    void SetSoundFX(AudioLevel level);
    void SetSteering(SteeringSystem value);
    void SetSensitivity(SensitivityLevel level);
    void SetVideo(ToggleValue value);
    static void AdjustMusicFX();

    template <int Step>
    void StepMusic();
    template <int Step>
    void StepSound();
    template <int Step>
    void StepSensitivity();
    void FlipSteering();
    void FlipVideo();
    void OnFixedRow() { PlaySoundById(UISound::CHANGE_SELECTION_SOUND); }

    // The buttons of that page that lead elsewhere: OptionMenuHandlerLinks.cpp

    static void DescribeLinks(TypeBuilder<OptionMenuHandler>& type);
    void HowToPlay();
    void OnShowTutorial();
    void MoveList();
    void OwnMusic();
    void OnTermsSite();
    void OnTosSite();
    void TryOpenURL(std::string url);
    void OnOpenURL();
    /// Plays the click, and tells the player when there is no connection.
    static bool ClickOnlineFeature();
    static void ShowInternetErrorPopup();

    // The profile page: OptionMenuHandlerProfile.cpp

    static void DescribeProfile(TypeBuilder<OptionMenuHandler>& type);
    void ConfigProfile();
    void DisplayProfileDetail();
    void ProfileRename();
    void ForceForProfile() { AskForName("OnRenameCancel"); }
    void AskForName(std::string onCancel);
    void OnConfirmSaveProfile(const std::string& text);
    void OnRenameCancel() { PlaySoundById(UISound::CLICK_SOUND); }
    void ProfileResetData();
    void OnResetYes();

    // Its e-mail address and social accounts: OptionMenuHandlerAccounts.cpp

    static void DescribeAccounts(TypeBuilder<OptionMenuHandler>& type);
    void ConfigAccounts();
    void ShowEmail();
    void OnEmail();
    void OnEmailEditConfirm(const std::string& text);
    void Callback(const sServerResponse& serverResp);
    void UpdateFBCallback(const sServerResponse& serverResp);
    void OnTwitter();
    void twitterLogin(const std::string& username);

    // The language page: OptionMenuHandlerLanguage.cpp

    static void DescribeLanguages(TypeBuilder<OptionMenuHandler>& type);
    void ConfigLanguage();
    bool IsCurrentLanguageGO(const SceneObject* go) const;
    template <std::size_t Index>
    void ChooseLanguage();
    void SwitchLanguage(std::string_view code);
    void ReloadLanguagePrefabs();

    /// Outlives the scene, so that a change of language comes back to its page.
    static inline OptionMenuState currentState = OptionMenuState::GameSettings;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(currentState);

    SnowboardPlayerProfile* currentProfile = nullptr;
    SettingsSnapshot m_oldSettings;
    std::string urlToOpen;          ///< waits for the player's yes
    bool isFirstViewing = true;     ///< the settings have yet to slide in
    bool m_localPopupOpend = false; ///< a popup, the trick list or the tutorial's pages lie over the screen
};

} // namespace TQ_SnowboardGame::UI
