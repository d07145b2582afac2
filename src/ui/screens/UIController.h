#pragma once

#include <deque>
#include <map>

#include "framework/network/eNetworkMode.h"
#include "ui/navigation/NavContext.h"
#include "ui/sound/UISound.h"

namespace TQPlugin {
class TQPlugins;
}

namespace TQ_SnowboardGame::UI {

class ProfileStrip;

/// The base of every menu screen: its template, the way to the next scene, the popups that greet the player, and the
/// highlight that a pad moves.
///
/// A screen sets `prefabName` in OnCreate. Its OnBegin calls the one here, binds the template's parts, fills
/// `m_popupQueue` and calls NextPopup. Whatever a button or a popup calls by name must be listed in its Describe.
class UIController : public Component {
public:
    static void Describe(TypeBuilder<UIController>& type);

    static TQPlugin::TQPlugins* Plugins();
    static bool isTV();
    static bool IsApplicationFocused();

    void OnBegin() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    // The template

    void CreateInstance();
    virtual void OnScreenResize();
    /// Stretches a template to the window as it is now, and tells the framework.
    static void FitToScreen(SceneObject* root, float leastRatio);
    /// Null unless the template has one.
    ProfileStrip* Strip() const;
    /// For a device with overscan. They move the shared frame's parts inside the safe area.
    void AdaptTitleForTV();
    void AdaptBottomBarForTV();

    // Leaving

    /// Saves, and goes through the transit scene. Only a screen's first switch counts.
    virtual Routine LoadLevelByName(std::string levelName, bool hasBackground);
    /// Starts that routine, with a loading screen.
    void SwitchTo(std::string levelName) { StartRoutine(LoadLevelByName(std::move(levelName), true)); }
    void HideLoadingScreen();
    virtual void OnMMReadyToLoad(const std::string& aLevel, eNetworkMode netMode);
    void ServerDelayedLoad() { SwitchTo(levelToLoad); }
    static void SaveLocalProfiles();

    /// Sets a run up and goes to its track.
    void PlayQuickplay();
    static bool CheckQuickplayObjectivesCompleted();
    static void SkipQuickplayObjectives();

    // The popup queue. Each item either shows a popup whose answer leads to NextPopup, or calls NextPopup itself.

    void NextPopup();
    virtual void OnQueueComplete() {}
    void CheckVersion();
    void OnCheckVersionDone();
    virtual void CheckPendingReward();

    // The player

    void HandleOnNameInputEvent();
    virtual void OnConfirmNameChange(const std::string& textInput);
    /// Gives the main player that name, cleaned. A refused one gets a popup instead, which then calls `onRefused`.
    bool TryRename(std::string_view text, std::string onRefused);
    static std::string GetDefaultPlayerName();
    /// After the name has changed, and after EXP has been added. Here they refresh the strip.
    virtual void ChangeNameText(const std::string& nameText);
    virtual void UpdateProfileExpInfo(int exp);
    /// The popup that announces earned EXP.
    void ShowExpPopup(std::int64_t exp, std::string onDone = {});
    static void PlaySoundById(UISound id) { PlayUISound(id); }

    // The platform

    /// The platform offers ads, and this is no television.
    static bool AreAdsAvailable();
    virtual void ShowBannerAd();
    virtual void CloseBannerAd();
    /// Asks for the banner, and takes the title away once one really lies over it.
    void ShowBannerOverTitle();
    /// A rewarded video has been watched. The screen that offered it pays: see RewardedVideo.
    virtual void HandleUserReward(int /*reward*/) {}
    /// When the player is not signed in to the games service, these start the sign-in and give false.
    static bool ShowLeaderboardWithID(const std::string& leaderboardID);
    static bool ShowCareerLeaderboard();
    static bool ShowAchievements();
    static void CheckLocationPermission();

    // Focus entries. An empty `func` stands for the method of the owner's control.

    void AddNavButton(SceneObject* owner, NavItems leftB, NavItems rightB, NavItems upB, NavItems downB,
                      std::string func = {}, NavigationAction action = NavigationAction::HighLightItem,
                      NavigationAction dSction = NavigationAction::HighLightItem);
    /// Its neighbours are the items before and after it in each list, nearest first.
    void AutoAddNavButton(SceneObject* go, std::string func, const NavItems& orderedHorizontal,
                          const NavItems& orderedVertical);
    void RemoveNavButton(const SceneObject* owner);
    void ChangeNavCallBack(const SceneObject* navGo, std::string newMethod);
    NavEntry GetNavigationObject(const SceneObject* obj) const;
    /// Its neighbour, passing over hidden and inactive items; null when there is none.
    NavEntry GetNavigationObject(const SceneObject* obj, eInputNavigation direction) const;

    // The highlight

    static bool CanUseNav(const NavEntry& entry) {
        return entry && entry->owner && entry->owner->IsActiveInHierarchy();
    }
    bool CanUseCaurrentNav() const { return CanUseNav(currentNav); }
    /// False while a popup is shown.
    virtual bool CanBeActiveNav() const;
    virtual void SetUIControlState(SceneObject* target, bool active);
    void ItemDeselect();
    void SetNavBy(const SceneObject* obj);
    /// For a page of the screen, which takes the highlight, and for leaving it, which gives it back; call them however
    /// the page was opened or left. Each starts a new context of input, so that a remote's select that opened or closed
    /// the page, and reads as a press for as long as it is held, and whatever else was held then, does nothing more
    /// there. The highlight moves only while a pad or the keys are in use.
    void PushNavBy(const SceneObject* newOwner);
    void PopNav();
    /// Highlights the first item that can be used.
    virtual void FindNextNav();
    void OnXperiaUpdate();

    virtual void OnActivity(bool everHadActivity);
    virtual void OnTouch(eTouchType /*kind*/) { OnGamePadClose(); }
    void OnControllerActive(eInputEvent& evt);
    virtual void OnGamePadOpen();
    virtual void OnGamePadClose() { ItemDeselect(); }

    // What most screens do with a pad. Bind these as they are, or call them from handlers of your own.

    /// No popup, lock or lost focus is in the way.
    bool CanTakePadInput() const;
    void MoveHighlight(eInputNavigation direction, eInputEvent& evt);
    /// Calls the highlighted entry's method on this screen, and consumes the event.
    void ConfirmHighlight(eInputEvent& evt);
    /// These two keep the highlight across a popup, or a run of them.
    void RememberHighlight();
    void RestoreHighlight();

protected:
    virtual void OnEnableImpl() = 0;
    virtual void OnDisableImpl() = 0;

    /// For OnEnableImpl: binds the four functions above, and makes cancel and back call that method. Deactivation ends
    /// these bindings, and any other of this screen to the input hub's menu events and the popup's two events.
    void BindStandardInput(std::string backMethod);
    /// Takes the highlight off the current entry and puts it on that one.
    void Highlight(NavEntry entry);

    std::string prefabName;
    Handle<SceneObject> prefabGO;
    bool autoDestoryLoading = true;
    float loadingDelay = 0.0f; ///< seconds from the start until the loading screen goes
    float minWidthRatio = 0.01f;
    std::deque<std::function<void()>> m_popupQueue;

    NavEntry currentNav;
    std::vector<NavEntry> navButtonList;
    std::map<std::string, NavContext> m_autoNavMap;
    std::string m_autoNavContext;

private:
    const NavContext* ActiveNavContext() const;
    void UnbindInput();

    bool isLoading = false;
    std::string levelToLoad;
    std::vector<NavEntry> m_pushedStack;
    NavEntry m_navBeforePopup;
};

} // namespace TQ_SnowboardGame::UI
