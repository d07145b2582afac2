#pragma once

#include "customisation/room/Purchase.h"
#include "customisation/room/StatRow.h"
#include "customisation/room/UpgradePlan.h"
#include "gamedata/menus/ScreenRecords.h"
#include "ui/screens/RewardedVideo.h"
#include "ui/screens/UIController.h"

class Animator;
class GuiButton;
class GuiSprite;
class GuiText;
class GuiToggle;
class Renderer;

namespace TQ_SnowboardGame {
class SnowboardBoardDresser;
class SnowboardOutfitDefinition;
class SnowboardUICharacterDresser;
} // namespace TQ_SnowboardGame

namespace TQ_SnowboardGame::UI {

/// The locker room between the main menu and a run, where riders, outfits and boards are chosen and bought, and a
/// rider's stats are raised. An owned item becomes the player's choice the moment that it is shown.
///
/// The rules are in Purchase and UpgradePlan. Each group of functions below has a source file of its own.
class CharacterRoomHandler : public UIController {
public:
    using LockerRoomState = TQ_SnowboardGame::LockerRoomState;
    enum class eUIType { iOS_960, iOS_1136, iOS_1024, Other_1280, qty };

    /// Where a preview stands on one family of screens.
    struct UIElementOffset {
        static void Describe(TypeBuilder<UIElementOffset>& type);

        eUIType uiType = eUIType::Other_1280; ///< only a label: the place in the list counts
        Vector3 offset = kZero;
    };

    static void Describe(TypeBuilder<CharacterRoomHandler>& type);

    static CharacterRoomHandlerHelper& CachedHelper();
    static void ForceBoardState() { CachedHelper().ForceBoardState(); }

    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;

    void ChangeNameText(const std::string& nameText) override;
    void UpdateProfileExpInfo(int exp) override;
    void HandleUserReward(int reward) override;
    void OnQueueComplete() override;
    void OnGamePadClose() override;
    void SetUIControlState(SceneObject* target, bool active) override;

private:
    // Coming and going: CharacterRoomHandler.cpp
    static SnowboardPlayerInfo* mainPlayerInfo();
    void OnEnableImpl() override;
    void OnDisableImpl() override;
    void OnBack();
    void OnContinue();
    void OnGoToTutorial();
    void LeaveFor(const std::string& scene);
    void ResetPrevRecord() { CachedHelper().LOCKER_ROOM_STATE = LockerRoomState::PlayerSelection; }

    // Finding and binding the template's parts: CharacterRoomSetUp.cpp
    /// Throws ContentError when the template has no such part.
    SceneObject& Part(std::string_view name) const;
    void ConfigCommon();
    void ConfigCommonPanel();
    void ConfigButtons();
    void ConfigSelection();
    void ConfigUpgrade();
    void ConfigOutfit();
    void ConfigBoard();
    void SetDefaultPos();
    void AdaptElementsForTV();

    // The four pages and their slides: CharacterRoomPages.cpp
    void OnCharacter() { OnTab(LockerRoomState::PlayerSelection, "CharacterTab"); }
    void OnOutfit() { OnTab(LockerRoomState::OutfitSelection, "OutfitTab"); }
    void OnBoard();
    void OnTab(LockerRoomState state, const std::string& reportedName);
    void OnUpgrade();
    bool CanChangeState();
    void SyncSlideOut(LockerRoomState nextState);
    void SyncSlideIn(LockerRoomState nextState, float simTime);
    void SlideIn(LockerRoomState state);
    void PlayerSelectionSlideIn();
    void PlayerUpgradeSlideIn();
    void PlayerOutfitSlideIn();
    void BoardSelectionSlideIn();
    void SyncRootVisibility(LockerRoomState nextState);
    void HideRider();
    void FadeBoardBackground(Color to, float seconds);
    void SyncToggleButtons();
    GuiToggle* TabOf(LockerRoomState state) const;
    bool IsCurrentLockerStateTab(const SceneObject* tab) const;
    void LockInput();
    /// Half a second from now, in place of any earlier plan.
    void UnLockInputSoon();
    void UnLockInput();

    // What a page shows: CharacterRoomBrowsing.cpp
    const SnowboardCharacterDefinition& CurrentCharacterDefinition() const;
    const SnowboardOutfitDefinition& CurrentOutfitDefinition() const;
    const SnowboardBoardDefinition& CurrentBoardDefinition() const;
    int SavedOutfitIndex() const;
    void OnLeftArrow() { OnArrow(-1); }
    void OnRightArrow() { OnArrow(1); }
    void OnArrow(int step);
    void StepCharacter(int step);
    void StepOutFit(int step);
    void StepBoard(int step);
    void SyncPage();
    void SyncWithCharacter();
    void AdjustOutFit();
    void SyncBoard();
    void UpdateCurrentCharacterModel();
    void PlayUniqueAnimation();
    void UpdateCommonPanel(const Purchase& item, std::string unlockMethodToInvoke, bool isOwned);
    void UpdateSubtitle(const std::string& title);
    void OnGoofyStance() { SwitchStance(eStanceType::Regular); }
    void OnRegularStance() { SwitchStance(eStanceType::Goofy); }
    void SwitchStance(eStanceType stance);
    void SyncStanceState();
    void RefreshCameraToCameraTransformPosition();

    // Buying: CharacterRoomPurchases.cpp
    void CheckPadlockDoubleTap();
    void OnUnlockCharacter();
    void OnOutFitUnlock();
    void OnPurchase();
    void AskToBuy(const Purchase& item, std::string_view textKey, std::string_view titleKey, std::string onYes);
    void UnlockCharacter();
    void UnlockOutfit();
    void OnPurchaseConfirm();
    bool CompletePurchase();
    void OnUnlockBoard();
    void ShowNotEnoughExp(int price);
    void OnNotEnoughExpNo() { m_video.OfferInsteadOfPurchase(); }
    void CheckAchievementUnlock();

    // Stats: CharacterRoomUpgrades.cpp
    void OnSpeedUpgrade() { PreviewAddOn(eStatType::speed); }
    void OnOllieUpgrade() { PreviewAddOn(eStatType::air); }
    void OnSpinUpgrade() { PreviewAddOn(eStatType::spin); }
    void OnBalanceUpgrade() { PreviewAddOn(eStatType::balance); }
    void PreviewAddOn(eStatType stat);
    void AdjustUpgradeBars();
    void AdjustPreview();
    void OnUpgradeConfirm();
    void OnUpgradeBack();
    void CloseUpgradePanel();

    // The balance, and free EXP: CharacterRoomExp.cpp
    void ConfigProfile();
    void PreviewTotalPTS();
    bool CanOfferFreeExp() const;
    void OnMoreExp() { m_video.AskForChoice(); }
    void OnWatchVideo() { m_video.Watch(); }
    void OnShowOfferWall() { m_video.ShowOfferWall(); }
    void OnAchievementUnlocked(int aExpValue);

    // Tips that are shown once: CharacterRoomTips.cpp
    void CheckCharacterTip();
    void OnCharacterUpgradeTip();
    void OnCharacterTipDone();
    void CheckBoardTip();
    void ShowTip(std::string_view key, std::string onDone = {});

    // Pads and keys: CharacterRoomNavigation.cpp
    void RegisterNavigation();
    void OnChangeNavigation(eInputNavigation direction, eInputEvent& evt);
    void OnControllerBack(eInputEvent& evt);

    /// What slides in and out, and what is hidden with it.
    struct Panel {
        Handle<SceneObject> object;
        float restX = 0.0f;
    };
    Panel& PanelOf(LockerRoomState state) { return m_pages[static_cast<std::size_t>(state)]; }

    // Set by the scene.
    std::vector<UIElementOffset> CharacterUIOffset;
    std::vector<UIElementOffset> BoardUIOffset;
    Handle<SnowboardUICharacterDresser> characterDresser;
    Handle<SnowboardBoardDresser> uiBoardDresser;
    Handle<SceneObject> m_characterHolder;
    Handle<SceneObject> boardProductGO;

    // The template's parts.
    std::array<Panel, 4> m_pages; ///< by state
    Panel m_commonPanel;
    std::vector<StatRow> m_statRows;
    Handle<Renderer> m_boardBackground;
    Handle<GuiSprite> m_padlock;
    Handle<SceneObject> m_ownedGO;
    Handle<GuiText> titleText; ///< a template may have none
    Handle<GuiText> m_subtitleText;
    Handle<GuiText> m_costText;
    Handle<GuiText> sDescText;
    Handle<GuiText> m_outfitDescText;
    Handle<GuiText> m_boardDescText;
    Handle<GuiToggle> characterBTN;
    Handle<GuiToggle> outfitBTN;
    Handle<GuiToggle> boardBTN;
    Handle<GuiButton> continueBTN;
    Handle<GuiButton> purchaseBTN;
    Handle<GuiButton> leftArrowBTN;
    Handle<GuiButton> rightArrowBTN;
    Handle<GuiButton> goofyStanceBTN;
    Handle<GuiButton> regularStanceBTN;
    Handle<GuiButton> sUpgradeBTN;
    Handle<GuiButton> btnConfirm;
    Handle<GuiButton> m_howToUnlockBTN;

    // What is shown.
    LockerRoomState lockerState = LockerRoomState::PlayerSelection;
    std::string characterID;
    int characterOutFitIndex = 0;
    std::string boardID;
    bool isLocked = false; ///< the item on the page is not owned
    Handle<Animator> characterAnimator;
    int lastPlayedIndex = 0;

    // What is under way.
    bool isInitialized = false;
    bool isUpgrading = false;
    bool isFirstViewing = true; ///< no rider has been shown yet in this visit
    bool slidingOutFromUpgrade = false;
    bool m_locksInput = false;
    Handle<SceneObject> m_selectedTab;
    SnowboardPlayerProfile* currentProfile = nullptr;
    std::optional<UpgradePlan> m_upgrade;
    std::optional<Purchase> m_askedPurchase;
    RewardedVideo m_video{*this};
};

EnumNames DescribeEnum(CharacterRoomHandler::eUIType);

} // namespace TQ_SnowboardGame::UI
