/*
 * Turns the selected rider, outfit and board into what the locker room displays, and lets the
 * arrows step through them. On the three browsing pages an arrow press moves characterID,
 * characterOutFitIndex or boardID, then runs that page's refresh, which sets isLocked, saves an
 * owned item as the player's choice and redraws the preview, the texts and the shared price panel.
 * isLocked has to be set before the panel is updated, because the padlock is drawn from it. The
 * selection may name an item that the player does not own, and then the profile is left alone.
 */
#include "customisation/room/CharacterRoomHandler.h"
#include "engine/animation/Animator.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiText.h"
#include "framework/overscan/TQCameraToCameraTransform.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/SnowboardPlayerInfo.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "presentation/rider/SnowboardBoardDresser.h"
#include "presentation/rider/SnowboardUICharacterDresser.h"
#include "riding/input/TQInput_Old.h"
#include "ui/Utils.h"
#include "ui/text/Texts.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr float kFirstPoseSeconds = 0.1f;
// Counted from the moment a rider is dressed: gestures come after 3, 13 and 23 seconds, and
// dressing again starts the count over.
constexpr float kFirstGestureSeconds = 3.0f;
constexpr float kGestureIntervalSeconds = 10.0f;

const SnowboardGameDatabase& Database() {
    return *SnowboardGameDatabase::Instance();
}

/// The place that many steps on in a list that wraps at both ends.
int Stepped(int index, int step, std::size_t size) {
    // The size is made signed so that a step of -1 is not worked out in unsigned numbers. Adding
    // count once keeps the sum from going negative: with 5 items, index 0 and step -1 give 4 % 5 =
    // 4, while index 4 and step 1 give 10 % 5 = 0. The list must not be empty, and the step must
    // not be below -count.
    const int count = static_cast<int>(size);
    return (index + step + count) % count;
}

} // namespace

// An unknown id yields the first rider in order. characterID itself is not corrected, so the
// warning comes back with each lookup until a known id is set.
const SnowboardCharacterDefinition& CharacterRoomHandler::CurrentCharacterDefinition() const {
    if (const SnowboardCharacterDefinition* rider = Database().GetCharacterDefinition(characterID))
        return *rider;
    Log::Warning("Invalid characterID:{}", characterID);
    return *Database().GetOrderedCharacterDefinition(0);
}

const SnowboardOutfitDefinition& CharacterRoomHandler::CurrentOutfitDefinition() const {
    // at() throws on an index outside the list, so the index must fit the current rider before the
    // outfit is looked up.
    return CurrentCharacterDefinition().outfits.at(characterOutFitIndex);
}

const SnowboardBoardDefinition& CharacterRoomHandler::CurrentBoardDefinition() const {
    if (const SnowboardBoardDefinition* board = Database().GetBoardDefinition(boardID))
        return *board;
    Log::Warning("Invalid boardID:{}", boardID);
    return *Database().GetOrderedBoardDefinition(0);
}

// Reads the progress of the rider that characterID names, so the id has to change first. A saved 4
// for a rider with 3 outfits becomes 0, and so does a negative number.
int CharacterRoomHandler::SavedOutfitIndex() const {
    const SnowboardCharacterDefinition& rider = CurrentCharacterDefinition();
    const int index = currentProfile->GetCharacterProgress(rider.id).outfitIndex;
    if (index >= 0 && index < std::ssize(rider.outfits))
        return index;
    Log::Warning("Invalid characterOutFitIndex:{}", index);
    return 0;
}

void CharacterRoomHandler::OnArrow(int step) {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    switch (lockerState) {
    case LockerRoomState::PlayerSelection: StepCharacter(step); break;
    case LockerRoomState::OutfitSelection: StepOutFit(step); break;
    case LockerRoomState::BoardSelection: StepBoard(step); break;
    case LockerRoomState::PlayerUpgrade: break;
    }
}

void CharacterRoomHandler::StepCharacter(int step) {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    const int order = Stepped(CurrentCharacterDefinition().order, step, Database().CharacterDefinitions.size());
    characterID = Database().GetOrderedCharacterDefinition(order)->id;
    // The old index belongs to the previous rider, whose list may be longer, so it is replaced
    // before the new rider is dressed.
    characterOutFitIndex = SavedOutfitIndex();
    SyncWithCharacter();
    // The refresh above has already planned the unlock for half a second later, so this lock still
    // has its release ahead of it.
    LockInput();
}

void CharacterRoomHandler::StepOutFit(int step) {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    characterOutFitIndex = Stepped(characterOutFitIndex, step, CurrentCharacterDefinition().outfits.size());
    AdjustOutFit();
}

void CharacterRoomHandler::StepBoard(int step) {
    // The step starts from the definition's order rather than from boardID, so an unknown id moves
    // on from the first board.
    const int order = Stepped(CurrentBoardDefinition().order, step, Database().BoardDefinitions.size());
    boardID = Database().GetOrderedBoardDefinition(order)->id;
    SyncBoard();
}

void CharacterRoomHandler::SyncPage() {
    switch (lockerState) {
    case LockerRoomState::PlayerSelection: SyncWithCharacter(); break;
    case LockerRoomState::OutfitSelection: AdjustOutFit(); break;
    case LockerRoomState::BoardSelection: SyncBoard(); break;
    case LockerRoomState::PlayerUpgrade: AdjustUpgradeBars(); break;
    }
}

void CharacterRoomHandler::SyncWithCharacter() {
    const SnowboardCharacterDefinition& rider = CurrentCharacterDefinition();
    isLocked = !rider.IsUnlocked();
    if (!isLocked)
        mainPlayerInfo()->SetCurrentCharacter(rider.id);

    UpdateCurrentCharacterModel();
    UpdateSubtitle(rider.LocalizedNameKey());
    // The owned mark stays off on this page, even for an unlocked rider.
    UpdateCommonPanel(Purchase::OfRider(rider), "OnUnlockCharacter", false);
    sDescText->SetKey(rider.descriptionKey);
    sUpgradeBTN->Hide(isLocked);
}

void CharacterRoomHandler::AdjustOutFit() {
    const SnowboardCharacterDefinition& rider = CurrentCharacterDefinition();
    // On this page isLocked speaks of the outfit, not of the rider who wears it.
    isLocked = !rider.IsOutfitUnlocked(characterOutFitIndex);
    // Choosing an outfit chooses its rider too, and quick play lends riders that the player does not own.
    if (!isLocked && rider.IsUnlocked())
        mainPlayerInfo()->SetCurrentOutfit(rider.id, characterOutFitIndex);

    UpdateCurrentCharacterModel();
    UpdateSubtitle(CurrentOutfitDefinition().Name());
    UpdateCommonPanel(Purchase::OfOutfit(rider, characterOutFitIndex), "OnOutFitUnlock", !isLocked);
    m_outfitDescText->SetText(CurrentOutfitDefinition().Description());
}

void CharacterRoomHandler::SyncBoard() {
    const SnowboardBoardDefinition& board = CurrentBoardDefinition();
    isLocked = !board.IsUnlocked();
    // A locked board stays in boardID for viewing only; UpdateCurrentCharacterModel later puts the
    // saved id back.
    if (!isLocked)
        mainPlayerInfo()->SetCurrentBoard(board.id);

    uiBoardDresser->DressUIBoard(board.id, nullptr);
    UpdateSubtitle(board.Name());
    UpdateCommonPanel(Purchase::OfBoard(board), "OnPurchase", !isLocked);
    m_boardDescText->SetText(board.Description());
    m_howToUnlockBTN->Hide(!isLocked);

    for (const StatRow& row : m_statRows)
        row.ShowBoost(board.GetStatBoost(row.Stat()));
    AdjustUpgradeBars();
}

void CharacterRoomHandler::UpdateCurrentCharacterModel() {
    // A locked board that was only looked at must not count in the bars.
    boardID = currentProfile->GetCurrentBoardID();
    AdjustUpgradeBars();

    characterAnimator = characterDresser->DressCharacter(CurrentCharacterDefinition().id, characterOutFitIndex);
    if (characterAnimator)
        characterAnimator->Advance(kFirstPoseSeconds);
    // Without the cancel, stepping through riders would stack one repeating call on another.
    CancelCalls("PlayUniqueAnimation");
    CallRepeating(kFirstGestureSeconds, kGestureIntervalSeconds, "PlayUniqueAnimation");
    UnLockInputSoon();
}

void CharacterRoomHandler::PlayUniqueAnimation() {
    const std::vector<std::string>& gestures = CurrentCharacterDefinition().uiAnimation;
    // An empty list has to end here, since Stepped would take a remainder by zero.
    if (gestures.empty() || !characterAnimator)
        return;
    // The index carries over between riders, and the remainder fits it to the new list: after 5, a
    // rider with 3 gestures gets (5 + 1 + 3) % 3 = 0.
    lastPlayedIndex = Stepped(lastPlayedIndex, 1, gestures.size());
    Log::Info("lastPlayedIndex: {} Anim name: {}", lastPlayedIndex, gestures[lastPlayedIndex]);
    characterAnimator->SetTrigger(gestures[lastPlayedIndex]);
}

/// A locked item that cannot be bought keeps Continue, which tells how to earn it.
void CharacterRoomHandler::UpdateCommonPanel(const Purchase& item, std::string unlockMethodToInvoke, bool isOwned) {
    const bool isForSale = item.IsForSale();
    m_padlock->GetObject().SetActive(isLocked);
    m_ownedGO->SetActive(isOwned);
    continueBTN->Hide(isForSale);
    purchaseBTN->Hide(!isForSale);
    // One button serves riders, outfits and boards, so each refresh binds it anew. The name has to
    // be one that Describe registers.
    purchaseBTN->Bind(this, std::move(unlockMethodToInvoke));
    m_costText->Hide(!isForSale);
    m_costText->SetText(Localization::Text("char_selection_cost_text") + " " +
                        TextWith("char_selection_btn_cost_exp", item.Price()));
}

void CharacterRoomHandler::UpdateSubtitle(const std::string& title) {
    m_subtitleText->SetText(title);
}

void CharacterRoomHandler::SwitchStance(eStanceType stance) {
    Utils::LogEventWithParameter("CharacterSelection_ButtonClicked", "CharacterSelectionButtonsClicked", "Stance");
    PlaySoundById(UISound::CLICK_SOUND);
    mainPlayerInfo()->SetCurrentStance(stance);
    // Reads the stance back from the profile, so it must follow the change above.
    SyncStanceState();
    // Only the button of the current stance is active, so the one just pressed disappears and a
    // controller's highlight has to move to its replacement.
    if (LegacyInput::TQInput_Old::AnyActiveController())
        SetNavBy(&(stance == eStanceType::Goofy ? goofyStanceBTN : regularStanceBTN)->GetObject());
}

void CharacterRoomHandler::SyncStanceState() {
    const bool isGoofy = currentProfile->currentStance == eStanceType::Goofy;
    goofyStanceBTN->GetObject().SetActive(isGoofy);
    regularStanceBTN->GetObject().SetActive(!isGoofy);
}

void CharacterRoomHandler::RefreshCameraToCameraTransformPosition() {
    for (const SceneObject* preview : {m_characterHolder.Get(), boardProductGO.Get()}) {
        auto* placement = preview->GetComponentInChildren<Support::TQCameraToCameraTransform>();
        if (!placement || !preview->IsActiveInHierarchy())
            continue;
        placement->SetDefaultScale(1.0f);
        placement->OnUIResize({prefabGO->GetTransform().LocalScale()});
    }
}

} // namespace TQ_SnowboardGame::UI
