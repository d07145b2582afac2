/*
 * Sells the shown track for EXP and keeps the displayed total in step with the profile. A purchase
 * starts at the button or the padlock; OnPurchase checks the balance and asks, and
 * OnPurchaseConfirm takes the price, records the track and redraws. The profile changes at once,
 * while the strip shows the old balance until the delayed ConfigProfile. EXP from achievements
 * comes in through AchievementUnlocked.
 */
#include "engine/core/Localization.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiSprite.h"
#include "engine/input/Input.h"
#include "frontend/ScreenSupport.h"
#include "frontend/tracks/TrackSelectionHandler.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/TQApplication.h"
#include "platform/analytics/SnowboardAnalyticsHelper.h"
#include "ui/Utils.h"
#include "ui/popup/PopUpController.h"
#include "ui/screens/ProfileStrip.h"
#include "ui/text/EN_LANG.h"
#include "ui/text/Texts.h"

namespace TQ_SnowboardGame::UI {

using Localization::Text;

namespace {
constexpr float kDeductionSeconds = 1.5f; ///< the price shows, and the total follows
} // namespace

void TrackSelectionHandler::Tick() {
    // A double tap on the padlock is another way to buy.
    if (Input::Touches().empty() || !isLocked || isViewingAchievement || PopUpController::IsShowing() ||
        Gui::SpriteInput().IsBlocked())
        return;
    const Touch& touch = Input::Touches().back();
    const Rect padlock = Part("BG_LAYER/LOCK_PAD").GetComponent<GuiSprite>()->ScreenRect();
    // Began marks only the start of a touch, so a finger held down does not ask again. The area is
    // twice the padlock's size about its centre: 60 by 80 becomes 120 by 160.
    if (touch.tapCount == 2 && touch.phase == TouchPhase::Began &&
        Rect::Around(padlock.Center(), padlock.Size() * 2.0f).Contains(touch.position))
        OnPurchase();
}

void TrackSelectionHandler::OnPurchase() {
    using eUnlockType = SnowboardLevelDefinition::eUnlockType;
    PlaySoundById(UISound::CLICK_SOUND);
    const SnowboardLevelDefinition& track = Track();
    // A balance equal to the price is enough: at a price of 500, 500 goes on to the popup and 499
    // gets the offer of more EXP.
    if (SnowboardPlayerProfile::Current()->profileEXP < track.price) {
        OnNotEnoughExp();
        return;
    }
    if (track.unlockType == eUnlockType::free)
        return;
    const bool isShortCut = track.unlockType == eUnlockType::progress_or_purchased;
    PopUpController::Require().ShowLargeYesNoPopup(Text(isShortCut ? "text_speed_pass_body" : "text_buy_circuit"),
                                                   Text(isShortCut ? "text_speed_pass" : EN_LANG::CONFIRM_TITLE), this,
                                                   "OnPurchaseConfirm", "", true, track.price);
}

void TrackSelectionHandler::OnPurchaseConfirm() {
    PlaySoundById(UISound::PURCHASE_CONFIRM);
    const SnowboardLevelDefinition& track = Track();
    SnowboardPlayerProfile& profile = *SnowboardPlayerProfile::Current();
    SnowboardAnalyticsHelper::LogResourceEvent(-track.price, SnowboardAnalyticsHelper::eResourceEventItemType::Track,
                                               track.localyticName);
    // Read before RemoveEXP, since the strip starts from the old total: with 2000 EXP and a price
    // of 500 it shows 2000 first, and 1500 after the delay.
    const std::int64_t before = profile.profileEXP;
    profile.RemoveEXP(track.price);
    profile.AddNewLevelPurchase(track.id);
    Utils::LogEventWithParameter("TrackSelection_TrackPurchased", "TrackSelectionTrackPurchased", track.localyticName);
    Strip()->ShowPTSDeduction(track.price, kDeductionSeconds);
    Strip()->ShowBalance(before);
    // A purchase just before must not show its total during this one's deduction.
    CancelCalls("ConfigProfile");
    CallAfter(kDeductionSeconds, "ConfigProfile");
    // Has to follow AddNewLevelPurchase, as it asks the profile again whether the track is locked
    // and swaps the purchase button for continue.
    ShowLevel();
    CheckAchievementUnlock();
}

void TrackSelectionHandler::ConfigProfile() {
    Strip()->Refresh();
}

void TrackSelectionHandler::UpdateProfileExpInfo(int exp) {
    Log::Info("Type: {} Scene: {}", GetType().ShortName(), TQPlugin::TQApplication::activeSceneName());
    Strip()->UpdateCashGain(exp);
    ShowExpPopup(exp);
}

void TrackSelectionHandler::CheckAchievementUnlock() {
    // Asking an achievement is what unlocks and queues it.
    SnowboardGameDatabase::Instance()->GetUnlockedAchievementCount(SnowboardPlayerProfile::Current());
    PresentAchievements();
}

void TrackSelectionHandler::AchievementUnlocked(int exp) {
    SnowboardPlayerProfile::Current()->AddEXP(exp);
    Strip()->UpdateCashGain(exp);
}

} // namespace TQ_SnowboardGame::UI
