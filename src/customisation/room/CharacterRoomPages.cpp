/*
 * Moves the locker room from one page to another. A tab goes through OnTab, which asks
 * CanChangeState and then starts SyncSlideOut; that slides the old page and the common panel away,
 * locks input and hands over to SyncSlideIn, which runs SlideIn after the wait. In this code
 * lockerState changes only in SlideIn, so until then it still names the page that is leaving. The
 * upgrade page sets isUpgrading as it arrives, and the tabs are refused until that is cleared.
 */
#include "customisation/room/CharacterRoomHandler.h"
#include "engine/core/Localization.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiText.h"
#include "engine/gui/GuiToggle.h"
#include "engine/render/assets/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Tween.h"
#include "gamedata/definitions/SnowboardCharacterDefinition.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "riding/input/TQInput_Old.h"
#include "ui/Utils.h"
#include "ui/popup/PopUpController.h"
#include "ui/text/EN_LANG.h"

namespace TQ_SnowboardGame::UI {

using LegacyInput::TQInput_Old;
using enum LockerRoomState;

namespace {

constexpr float xOffSet = 20.0f;        ///< where a panel is when it has slid out
constexpr float simulationTime = 0.25f; ///< seconds of each slide and fade
constexpr float kInputLockSeconds = 0.5f;

/// By state.
constexpr const char* kTitleKeys[] = {"char_selection_rider_title", "char_selection_upgrade_title",
                                      "char_selection_outfit_title", "customization_select_board"};

Vector3 PositionAt(const SceneObject& panel, float x) {
    const Vector3 position = panel.GetTransform().LocalPosition();
    return {x, position.y, position.z};
}

void SlideTo(SceneObject& panel, float x) {
    Tween slide;
    slide.seconds = simulationTime;
    slide.MoveLocal(panel, PositionAt(panel, x));
}

} // namespace

void CharacterRoomHandler::OnBoard() {
    OnTab(BoardSelection, "BoardTab");
    // Or the tip would replace the warning that the upgrade is still open.
    if (!isUpgrading)
        CheckBoardTip();
}

void CharacterRoomHandler::OnTab(LockerRoomState state, const std::string& reportedName) {
    Utils::LogEventWithParameter("CharacterSelection_ButtonClicked", "CharacterSelectionButtonsClicked", reportedName);
    m_selectedTab = &TabOf(state)->GetObject();
    if (currentNav && currentNav->owner != m_selectedTab)
        ItemDeselect();
    if (CanChangeState())
        SyncSlideOut(state);
    // lockerState is still the old page here, even when a slide has begun, so this puts the tapped
    // toggle back. SlideIn lights the new one; after a refusal the old one simply stays lit.
    SyncToggleButtons();
}

void CharacterRoomHandler::OnUpgrade() {
    m_upgrade->CancelUpgrade();
    PlaySoundById(UISound::CLICK_SOUND);
    SyncSlideOut(PlayerUpgrade);
}

// Not a plain question: a refusal plays a sound and opens a popup, and a yes may sync the page
// first. Ask it once for each tap.
bool CharacterRoomHandler::CanChangeState() {
    if (isUpgrading) {
        PlaySoundById(UISound::LOCKED_SOUND);
        PopUpController::Require().ShowSmallInfoPopup(Localization::Text("popup_upgrade_info_text"),
                                                      Localization::Text(EN_LANG::WARNING_TEXT));
        return false;
    }
    if (isLocked)
        SyncPage();
    return true;
}

void CharacterRoomHandler::SyncSlideOut(LockerRoomState nextState) {
    if (nextState == lockerState)
        return;
    // OnUpgrade has already played its own click.
    if (nextState != PlayerUpgrade)
        PlaySoundById(UISound::CHANGE_SELECTION_SOUND);

    if (nextState == BoardSelection) {
        HideRider();
        FadeBoardBackground(kWhite, simulationTime);
    } else if (lockerState == BoardSelection) {
        // Hidden at once, as SyncRootVisibility would do it only after the slide. That method
        // later turns the character holder back on, but it does not touch the stance buttons that
        // HideRider turned off.
        boardProductGO->SetActive(false);
        for (const StatRow& row : m_statRows)
            row.ShowBoost(0.0f);
        FadeBoardBackground(kClear, simulationTime);
        SyncStanceState();
    }

    // Has to be noted while lockerState still names the old page. PlayerSelectionSlideIn reads it
    // and clears it.
    slidingOutFromUpgrade = lockerState == PlayerUpgrade;
    SlideTo(*PanelOf(lockerState).object, xOffSet);
    SlideTo(*m_commonPanel.object, xOffSet);
    LockInput();
    SyncSlideIn(nextState, simulationTime);
}

void CharacterRoomHandler::SyncSlideIn(LockerRoomState nextState, float simTime) {
    // With no time to wait it is done at once, so that no frame shows the template as it was authored.
    if (simTime > 0.0f)
        CallAfter(simTime, [this, nextState] { SlideIn(nextState); });
    else
        SlideIn(nextState);
    // Counted from now and not from SlideIn: 0.25 s of waiting and 0.25 s of sliding in make up
    // the 0.5 s of the lock.
    UnLockInputSoon();
}

void CharacterRoomHandler::SlideIn(LockerRoomState state) {
    // Comes first, because SyncToggleButtons below reads it.
    lockerState = state;
    SyncRootVisibility(state);
    SyncToggleButtons();
    // The state's value is the index, so a new state needs its key at the same place in
    // kTitleKeys.
    if (titleText)
        titleText->SetKey(kTitleKeys[static_cast<int>(state)]);
    leftArrowBTN->Hide(state == PlayerUpgrade);
    rightArrowBTN->Hide(state == PlayerUpgrade);

    // The page may still stand at its resting place, so it is put out at xOffSet before it slides
    // to restX. The braces copy both panels, but the copies point to the same objects.
    for (const Panel& panel : {PanelOf(state), m_commonPanel}) {
        panel.object->GetTransform().SetLocalPosition(PositionAt(*panel.object, xOffSet));
        SlideTo(*panel.object, panel.restX);
    }

    switch (state) {
    case PlayerSelection: PlayerSelectionSlideIn(); break;
    case PlayerUpgrade: PlayerUpgradeSlideIn(); break;
    case OutfitSelection: PlayerOutfitSlideIn(); break;
    case BoardSelection: BoardSelectionSlideIn(); break;
    }
    RefreshCameraToCameraTransformPosition();
}

void CharacterRoomHandler::PlayerSelectionSlideIn() {
    isFirstViewing = false;
    characterOutFitIndex = SavedOutfitIndex();
    sUpgradeBTN->SetState(GuiControlState::Normal);
    SyncWithCharacter();

    // The exchange stands before the controller test, so the flag is cleared even when no
    // controller is active.
    if (std::exchange(slidingOutFromUpgrade, false) && TQInput_Old::AnyActiveController()) {
        ItemDeselect();
        PushNavBy(&sUpgradeBTN->GetObject());
    }
}

void CharacterRoomHandler::PlayerUpgradeSlideIn() {
    // From here on CanChangeState refuses the tabs, until CloseUpgradePanel clears this. That
    // method also pops the navigation pushed below.
    isUpgrading = true;
    characterID = currentProfile->GetCurrentCharacterID();
    UpdateSubtitle(CurrentCharacterDefinition().LocalizedNameKey());
    for (GuiButton* button : PanelOf(PlayerUpgrade).object->GetComponentsInChildren<GuiButton>())
        button->SetState(GuiControlState::Normal);

    // True only if neither the rider page nor the outfit page has slid in since the flag was set,
    // for both clear it. The board page leaves it alone.
    if (std::exchange(isFirstViewing, false))
        AdjustPreview();
    AdjustUpgradeBars();
    PushNavBy(&btnConfirm->GetObject());
}

void CharacterRoomHandler::PlayerOutfitSlideIn() {
    isFirstViewing = false;
    characterID = currentProfile->GetCurrentCharacterID();
    characterOutFitIndex = SavedOutfitIndex();
    // A saved outfit that this rider has not unlocked falls back to the first one.
    if (!CurrentCharacterDefinition().IsOutfitUnlocked(characterOutFitIndex))
        characterOutFitIndex = 0;
    AdjustOutFit();
}

void CharacterRoomHandler::BoardSelectionSlideIn() {
    characterID = currentProfile->GetCurrentCharacterID();
    SyncBoard();
}

void CharacterRoomHandler::SyncRootVisibility(LockerRoomState nextState) {
    // Pages are told apart by address, so PanelOf must give a reference into m_pages. With a copy
    // no page would match and all would be hidden.
    for (const Panel& page : m_pages)
        Gui::Hide(*page.object, &page != &PanelOf(nextState));
    m_characterHolder->SetActive(nextState != BoardSelection);
    boardProductGO->SetActive(nextState == BoardSelection);
}

void CharacterRoomHandler::HideRider() {
    m_characterHolder->SetActive(false);
    goofyStanceBTN->GetObject().SetActive(false);
    regularStanceBTN->GetObject().SetActive(false);
}

void CharacterRoomHandler::FadeBoardBackground(Color to, float seconds) {
    // The fade starts from the opposite end, whatever is on the screen at that moment. A target
    // other than kClear starts from clear.
    const Color from = to == kClear ? kWhite : kClear;
    const auto paint = [this, from, to](float progress) {
        const Color color = Lerp(from, to, progress);
        m_boardBackground->OwnMaterial()->SetColor("_Color", color);
        // It costs a whole screen of pixels, even when it is clear.
        m_boardBackground->SetEnabled(color.a > 0.0f);
    };
    if (seconds <= 0.0f) {
        paint(1.0f);
        return;
    }
    Tween fade;
    fade.seconds = seconds;
    fade.Start(*this, paint);
}

void CharacterRoomHandler::SyncToggleButtons() {
    for (GuiToggle* tab : {characterBTN.Get(), outfitBTN.Get(), boardBTN.Get()})
        tab->SetOn(tab == TabOf(lockerState));
}

GuiToggle* CharacterRoomHandler::TabOf(LockerRoomState state) const {
    switch (state) {
    case OutfitSelection: return outfitBTN;
    case BoardSelection: return boardBTN;
    // The upgrade page has no tab of its own, so it keeps the rider's lit.
    default: return characterBTN;
    }
}

bool CharacterRoomHandler::IsCurrentLockerStateTab(const SceneObject* tab) const {
    return tab == &TabOf(lockerState)->GetObject();
}

// However many slides ask for it, the room holds one lock at most, so a single UnLockInput gives
// it back.
void CharacterRoomHandler::LockInput() {
    if (!std::exchange(m_locksInput, true))
        Gui::SpriteInput().Lock();
}

void CharacterRoomHandler::UnLockInputSoon() {
    // Without this an earlier timer would end a later lock too soon: with slides begun at 0 s and
    // 0.3 s, input would open at 0.5 s instead of 0.8 s.
    CancelCalls("UnLockInput");
    CallAfter(kInputLockSeconds, "UnLockInput");
}

/// Only the room's own lock: a video or a scene change may hold another.
void CharacterRoomHandler::UnLockInput() {
    if (std::exchange(m_locksInput, false))
        Gui::SpriteInput().Unlock();
}

} // namespace TQ_SnowboardGame::UI
