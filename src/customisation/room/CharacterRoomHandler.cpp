/*
 * Brings the locker room to life, connects it to input, popups, achievements and ads, and takes
 * the player out of it again. OnBegin fetches the saved profile, builds the upgrade plan on it,
 * configures the parts and slides in the page that the last record asks for; the rest of the class
 * relies on currentProfile and m_upgrade from then on. Describe registers methods under the names
 * by which buttons, popups and timed calls reach them. Leaving by Back or Continue goes through
 * LeaveFor, which may put the congratulations screen in between.
 */
#include "customisation/room/CharacterRoomHandler.h"

#include "engine/core/Localization.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardPlayerInfo.h"
#include "gamedata/definitions/SnowboardCharacterDefinition.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/mediation/TQMediationController.h"
#include "presentation/rider/SnowboardBoardDresser.h"
#include "presentation/rider/SnowboardUICharacterDresser.h"
#include "riding/input/TQInput_Old.h"
#include "scoring/goals/SnowboardAchievementController.h"
#include "ui/Services.h"
#include "ui/popup/PopUpController.h"
#include "ui/screens/TutorialStart.h"
#include "ui/sound/UISoundController.h"
#include "ui/text/EN_LANG.h"

namespace TQ_SnowboardGame::UI {

using LegacyInput::TQInput_Old;

// The names must stand in the order of the enumerators, because each is matched by its place:
// Other_1280 is value 3 and so the fourth name.
EnumNames DescribeEnum(CharacterRoomHandler::eUIType) {
    return NamesInOrder({"iOS_960", "iOS_1136", "iOS_1024", "Other_1280", "qty"});
}

void CharacterRoomHandler::UIElementOffset::Describe(TypeBuilder<UIElementOffset>& type) {
    type.Name("TQ_SnowboardGame.UI.CharacterRoomHandler.UIElementOffset");
    type.Field("uiType", &UIElementOffset::uiType);
    type.Field("offset", &UIElementOffset::offset);
}

void CharacterRoomHandler::Describe(TypeBuilder<CharacterRoomHandler>& type) {
    using Self = CharacterRoomHandler;
    type.Name("TQ_SnowboardGame.UI.CharacterRoomHandler").Base<UIController>();
    type.Field("CharacterUIOffset", &Self::CharacterUIOffset);
    type.Field("BoardUIOffset", &Self::BoardUIOffset);
    type.Field("characterDresser", &Self::characterDresser);
    type.Field("uiBoardDresser", &Self::uiBoardDresser);
    type.Field("characterHolder", &Self::m_characterHolder);
    type.Field("boardProduct", &Self::boardProductGO);

    // Other code refers to these methods by string, as UpdateCommonPanel does with "OnPurchase"
    // and the gesture timer with "PlayUniqueAnimation". Renaming one means changing the string
    // wherever it is used.
    type.Method("OnBack", &Self::OnBack);
    type.Method("OnContinue", &Self::OnContinue);
    type.Method("OnGoToTutorial", &Self::OnGoToTutorial);
    type.Method("ResetPrevRecord", &Self::ResetPrevRecord);
    type.Method("OnCharacter", &Self::OnCharacter);
    type.Method("OnOutfit", &Self::OnOutfit);
    type.Method("OnBoard", &Self::OnBoard);
    type.Method("OnUpgrade", &Self::OnUpgrade);
    type.Method("UnLockInput", &Self::UnLockInput);
    type.Method("OnLeftArrow", &Self::OnLeftArrow);
    type.Method("OnRightArrow", &Self::OnRightArrow);
    type.Method("OnGoofyStance", &Self::OnGoofyStance);
    type.Method("OnRegularStance", &Self::OnRegularStance);
    type.Method("PlayUniqueAnimation", &Self::PlayUniqueAnimation);
    type.Method("OnUnlockCharacter", &Self::OnUnlockCharacter);
    type.Method("UnlockCharacter", &Self::UnlockCharacter);
    type.Method("OnOutFitUnlock", &Self::OnOutFitUnlock);
    type.Method("UnlockOutfit", &Self::UnlockOutfit);
    type.Method("OnPurchase", &Self::OnPurchase);
    type.Method("OnPurchaseConfirm", &Self::OnPurchaseConfirm);
    type.Method("OnUnlockBoard", &Self::OnUnlockBoard);
    type.Method("OnNotEnoughExpNo", &Self::OnNotEnoughExpNo);
    type.Method("CheckAchievementUnlock", &Self::CheckAchievementUnlock);
    type.Method("OnSpeedUpgrade", &Self::OnSpeedUpgrade);
    type.Method("OnOllieUpgrade", &Self::OnOllieUpgrade);
    type.Method("OnSpinUpgrade", &Self::OnSpinUpgrade);
    type.Method("OnBalanceUpgrade", &Self::OnBalanceUpgrade);
    type.Method("OnUpgradeConfirm", &Self::OnUpgradeConfirm);
    type.Method("OnUpgradeBack", &Self::OnUpgradeBack);
    type.Method("ConfigProfile", &Self::ConfigProfile);
    type.Method("OnMoreExp", &Self::OnMoreExp);
    type.Method("OnWatchVideo", &Self::OnWatchVideo);
    type.Method("OnShowOfferWall", &Self::OnShowOfferWall);
    type.Method("OnCharacterUpgradeTip", &Self::OnCharacterUpgradeTip);
    type.Method("OnCharacterTipDone", &Self::OnCharacterTipDone);
}

// The record lives in the menu helper and not in this object, so a state can be set before the
// room is opened, as ForceBoardState does through a static call.
CharacterRoomHandlerHelper& CharacterRoomHandler::CachedHelper() {
    return SnowboardMenuHelper::Instance()->characterRoomHandlerHelper;
}

// Gives null when the main player is absent or of another type. OnBegin tests for that once, and
// the page refreshes then use the result without a test.
SnowboardPlayerInfo* CharacterRoomHandler::mainPlayerInfo() {
    return dynamic_cast<SnowboardPlayerInfo*>(TQWorldInfo::Instance()->GetMainPlayer());
}

void CharacterRoomHandler::OnCreate() {
    SnowboardConst::GAME_STATE = GameState::UI;
    prefabName = "CHAR_MOD_";
    UIController::OnCreate();
}

void CharacterRoomHandler::OnBegin() {
    UIController::OnBegin();
    SnowboardPlayerInfo* player = mainPlayerInfo();
    // Stops before anything is configured, since the steps below read the profile or the plan
    // without testing for null.
    if (!player || !player->SavedProfile())
        throw std::logic_error("The character room was opened before the game's start-up");
    currentProfile = player->SavedProfile();
    characterID = currentProfile->GetCurrentCharacterID();
    boardID = currentProfile->GetCurrentBoardID();
    // Has to come before ConfigProfile, which asks the plan for its pending total.
    m_upgrade.emplace(*player, CachedHelper());

    ConfigProfile();
    ConfigCommon();
    ConfigCommonPanel();
    ConfigButtons();
    ConfigSelection();
    ConfigUpgrade();
    ConfigOutfit();
    ConfigBoard();
    SetDefaultPos();
    RegisterNavigation();

    LockInput();
    if (UISoundController* sound = UISoundController::GetInstance())
        sound->PlayUIMusic();

    // Copied before ResetPrevRecord sets the record to PlayerSelection, or a request for the board
    // page would be lost. Because of the reset, such a request counts for one visit: the next one
    // opens on the riders unless the record is set again.
    const LockerRoomState lastState = CachedHelper().LOCKER_ROOM_STATE;
    ResetPrevRecord();
    if (lastState == LockerRoomState::BoardSelection)
        HideRider();
    else
        FadeBoardBackground(kClear, 0.0f);
    SyncSlideIn(lastState, 0.0f);

    if (Services::HasOverscan()) {
        AdaptElementsForTV();
        AdaptTitleForTV();
        AdaptBottomBarForTV();
    }
    ShowBannerOverTitle();
    // From here on Tick looks for padlock taps and the controller's back button is obeyed; both
    // are ignored while the room is still being set up.
    isInitialized = true;

    // The tip is queued ahead of the reward, so that the two popups do not open together.
    m_popupQueue = {[this] { CheckCharacterTip(); }, [this] { CheckPendingReward(); }};
    NextPopup();
}

void CharacterRoomHandler::Tick() {
    if (isInitialized)
        CheckPadlockDoubleTap();
}

void CharacterRoomHandler::OnEnableImpl() {
    if (TQInput_Old* input = TQInput_Old::Instance()) {
        input->BindNavigateEvent(this, &CharacterRoomHandler::OnChangeNavigation);
        input->BindOkEvent(this, &CharacterRoomHandler::ConfirmHighlight);
        input->BindUpdateEvent(this, &CharacterRoomHandler::OnXperiaUpdate);
        input->BindCancelEvent(this, &CharacterRoomHandler::OnControllerBack);
        input->BindDeviceBackEvent(this, &CharacterRoomHandler::OnControllerBack);
    }
    // The highlight is stored when a popup opens and restored when it is done, so a controller
    // player returns to the same control.
    PopUpController::onPopupOpen.Subscribe(this, &CharacterRoomHandler::RememberHighlight);
    PopUpController::onPopupDone.Subscribe(this, &CharacterRoomHandler::RestoreHighlight);
    SnowboardAchievementController::OnAchievementQueueComplete.Subscribe(this,
                                                                         &CharacterRoomHandler::OnAchievementUnlocked);
    m_video.Subscribe();
    if (TQMediation::TQMediationController* ads = Services::Mediation()) {
        // Under a popup the reward waits for the next screen, or its own popup would take that one's place.
        ads->pendingRewardReceivedEvent.Subscribe(this, [this] {
            if (!PopUpController::IsShowing())
                CheckPendingReward();
        });
    }
}

/// The base ends the bindings to the popups and to the rest of the input.
void CharacterRoomHandler::OnDisableImpl() {
    if (!TQWorldInfo::ApplicationQuitting())
        TQInput_Old::Instance()->UnbindUpdateEvent(this);
    SnowboardAchievementController::OnAchievementQueueComplete.Unsubscribe(this);
    m_video.Unsubscribe();
    Services::UnsubscribeFromAds(this);
}

void CharacterRoomHandler::OnBack() {
    // Drops an upgrade that was previewed but not confirmed, before the scene changes.
    m_upgrade->CancelUpgrade();
    PlaySoundById(UISound::BACK_SOUND);
    LeaveFor(SnowboardConst::MAIN_MENU);
}

void CharacterRoomHandler::OnContinue() {
    // Asked before the sound, so a refused press stays silent.
    if (!CanChangeState())
        return;
    PlaySoundById(UISound::CONTINUE_SOUND);
    // Just this unlock type holds the player back with an explanation. With another locked item on
    // show the player moves on, and the profile keeps the earlier choice, because browsing saves
    // only what is unlocked.
    if (isLocked &&
        CurrentCharacterDefinition().unlockType == SnowboardCharacterDefinition::eUnlockType::all_others_unlocked) {
        PopUpController::Require().ShowSmallInfoPopup(Localization::Text("character_select_skater9_unlock"),
                                                      Localization::Text(EN_LANG::LOCK_TEXT));
        return;
    }
    const bool isMatch = SnowboardConst::GAME_MODE == eSnowboardGameMode::Multiplayer;
    LeaveFor(isMatch ? SnowboardConst::MULTI_PLAYER : SnowboardConst::LEVEL_SELECTION);
}

// When congratulations are due, the wanted scene is stored as NEXT_SCENE and the CONGRATS scene
// opens in its place. Continue in a multiplayer game then stores MULTI_PLAYER and switches to
// CONGRATS.
void CharacterRoomHandler::LeaveFor(const std::string& scene) {
    if (!currentProfile->CanShowCongratsScreen()) {
        SwitchTo(scene);
        return;
    }
    SnowboardMenuHelper::Instance()->congratsHandlerHelper.NEXT_SCENE = scene;
    SwitchTo(SnowboardConst::CONGRATS);
}

void CharacterRoomHandler::OnGoToTutorial() {
    PlaySoundById(UISound::CLICK_SOUND);
    StartTutorial(*this);
}

} // namespace TQ_SnowboardGame::UI
