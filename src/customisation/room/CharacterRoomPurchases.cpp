/*
 * Asks before each purchase and carries it out on Yes. The button methods build a Purchase,
 * AskToBuy keeps it in m_askedPurchase, and the popup calls the confirming method by its name.
 * That method goes through CompletePurchase, which takes the kept item, and looks for new
 * achievements only if the purchase went through.
 */
#include "customisation/room/CharacterRoomHandler.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiButton.h"
#include "engine/input/Input.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/constants/ContentIds.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/services/ReviewRequest.h"
#include "scoring/goals/SnowboardAchievementController.h"
#include "ui/popup/PopUpController.h"
#include "ui/screens/ProfileStrip.h"
#include "ui/text/Texts.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr float kBalanceDelaySeconds = 1.5f;

bool IsSpecialRiderUnlocked() {
    const SnowboardCharacterDefinition* rider =
        SnowboardGameDatabase::Instance()->GetCharacterDefinition(SnowboardConst::DATABASE_CHARACTER_VEVUDIRA);
    return rider && rider->IsUnlocked();
}

} // namespace

/// The padlock does what the purchase button does, in an area twice its size.
void CharacterRoomHandler::CheckPadlockDoubleTap() {
    if (Input::Touches().empty() || purchaseBTN->IsHidden())
        return;
    const Touch& touch = Input::Touches().back();
    // Exactly two, so a third quick tap does not count as another double tap.
    if (touch.tapCount != 2 || PopUpController::IsShowing() || Gui::SpriteInput().IsBlocked())
        return;

    // Both sides are doubled about the centre: a lock of 40 by 50 takes taps in a box of 80 by
    // 100.
    const Rect lockBox = m_padlock->ScreenRect();
    // Whatever method the button holds at the moment is called, so the padlock follows when the
    // button is bound to something else.
    if (Rect::Around(lockBox.Center(), lockBox.Size() * 2.0f).Contains(touch.position))
        Call(purchaseBTN->method);
}

void CharacterRoomHandler::OnUnlockCharacter() {
    AskToBuy(Purchase::OfRider(CurrentCharacterDefinition()), "popup_purchase_skater", "popup_confirm_title",
             "UnlockCharacter");
}

void CharacterRoomHandler::OnOutFitUnlock() {
    AskToBuy(Purchase::OfOutfit(CurrentCharacterDefinition(), characterOutFitIndex), "popup_on_purchase_item_text",
             "popup_confirm_title", "UnlockOutfit");
}

void CharacterRoomHandler::OnPurchase() {
    AskToBuy(Purchase::OfBoard(CurrentBoardDefinition()), "text_buy_item", "text_buy_item_title", "OnPurchaseConfirm");
}

// onYes is the name of a method of this class, so renaming one means changing the string as well.
// Only the price is tested here; whether the item is still for sale is left to Purchase::Complete.
void CharacterRoomHandler::AskToBuy(const Purchase& item, std::string_view textKey, std::string_view titleKey,
                                    std::string onYes) {
    if (!item.IsAffordable(*currentProfile)) {
        ShowNotEnoughExp(item.Price());
        return;
    }
    // A No leaves the item here, and the next question overwrites it.
    m_askedPurchase = item;
    PlaySoundById(UISound::CLICK_SOUND);
    PopUpController::Require().ShowLargeYesNoPopup(Localization::Text(textKey), Localization::Text(titleKey), this,
                                                   std::move(onYes), "", true, item.Price());
}

void CharacterRoomHandler::UnlockCharacter() {
    if (!CompletePurchase())
        return;
    // Asked after the purchase is recorded, so that it counts. When the popup is shown, the
    // achievements wait until it calls back, and the flag keeps it to one showing for each
    // profile.
    if (currentProfile->sawVevudiraPopup || !IsSpecialRiderUnlocked()) {
        CheckAchievementUnlock();
        return;
    }
    currentProfile->sawVevudiraPopup = true;
    PopUpController::Require().ShowLargeInfoPopup(TextWith("session_vevudira_unlock_popup", 1),
                                                  Localization::Text("congrats_title"), this, "CheckAchievementUnlock");
}

void CharacterRoomHandler::UnlockOutfit() {
    if (CompletePurchase())
        CheckAchievementUnlock();
}

void CharacterRoomHandler::OnPurchaseConfirm() {
    if (CompletePurchase())
        CheckAchievementUnlock();
}

bool CharacterRoomHandler::CompletePurchase() {
    // Taking the item out means that a second Yes finds nothing and is refused, so nothing is paid
    // for twice.
    const std::optional<Purchase> item = std::exchange(m_askedPurchase, std::nullopt);
    const Purchase::Result result = item ? item->Complete(*mainPlayerInfo()) : Purchase::Result::Refused;
    if (result == Purchase::Result::Refused)
        return false;

    PlaySoundById(UISound::PURCHASE_CONFIRM);
    if (result == Purchase::Result::BoughtAndReviewDue)
        ReviewRequest::Request("", "");
    SyncPage();

    // The old balance stays for as long as the price stands beside it.
    Strip()->ShowPTSDeduction(item->Price());
    // The EXP is already gone from the profile, so the price is added back for show. With 500 EXP
    // and a price of 200 the profile holds 300, and the strip reads 500 beside the deduction until
    // ConfigProfile runs 1.5 s later.
    Strip()->ShowBalance(currentProfile->profileEXP + item->Price());
    CallAfter(kBalanceDelaySeconds, "ConfigProfile");
    return true;
}

void CharacterRoomHandler::OnUnlockBoard() {
    PlaySoundById(UISound::CLICK_SOUND);
    PopUpController::Require().ShowLargeInfoPopup(CurrentBoardDefinition().HowToUnlock(),
                                                  Localization::Text("popup_tips_title"));
}

/// The question is whether to earn the rest by riding, so Yes only closes it.
void CharacterRoomHandler::ShowNotEnoughExp(int price) {
    PlaySoundById(UISound::LOCKED_SOUND);
    PopUpController::Require().ShowLargeYesNoPopup(Localization::Text("popup_empty_exp_text"),
                                                   Localization::Text("text_not_cash_title"), this, "",
                                                   "OnNotEnoughExpNo", true, price);
}

void CharacterRoomHandler::CheckAchievementUnlock() {
    // Counting asks each achievement, and one that is newly met queues itself.
    const SnowboardGameDatabase& database = *SnowboardGameDatabase::Instance();
    database.GetUnlockedAchievementCount(currentProfile);
    Log::Info("Unlocked riders: {}", database.GetUnlockedCharacterCount());
    // Comes after the count above, which is what fills the queue. With no controller nothing is
    // announced.
    if (SnowboardAchievementController* achievements = SnowboardAchievementController::Instance())
        achievements->GetAchievement();
}

} // namespace TQ_SnowboardGame::UI
