/*
 * Shows the room's tips once for each profile and lights up the controls they speak of. On a first
 * visit CheckCharacterTip, OnCharacterUpgradeTip and OnCharacterTipDone follow one another, each
 * called by name from the popup before it. Both a first and a later visit end in NextPopup.
 */
#include "customisation/room/CharacterRoomHandler.h"
#include "engine/core/Localization.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiToggle.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ui/popup/PopUpController.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr int kAbovePopups = 600;

/// Lifts a control that has a glow out of the popup's shade, to be looked at and not pressed.
void PointOut(GuiControl& control, bool isPointedOut) {
    SceneObject* glow = control.GetObject().Find("GLOW");
    // A control without a glow is left as it is, and can still be pressed.
    if (!glow)
        return;
    glow->SetActive(isPointedOut);
    control.interactive = !isPointedOut;
    GuiGroup& group = control.GetObject().GetOrAddComponent<GuiGroup>();
    group.order = isPointedOut ? std::optional(kAbovePopups) : std::nullopt;
}

} // namespace

void CharacterRoomHandler::CheckCharacterTip() {
    // The flag is set before the tip is shown, so a tip that is cut short does not come back.
    const bool isFirstVisit = !std::exchange(currentProfile->hasShownCharacterRoomHandlerTip, true);
    PointOut(*outfitBTN, isFirstVisit);
    PointOut(*boardBTN, isFirstVisit);
    PointOut(*sUpgradeBTN, false);
    if (isFirstVisit)
        ShowTip("popup_tips_customize_rider_board", "OnCharacterUpgradeTip");
    else
        NextPopup();
}

void CharacterRoomHandler::OnCharacterUpgradeTip() {
    PointOut(*outfitBTN, false);
    PointOut(*boardBTN, false);
    PointOut(*sUpgradeBTN, true);
    ShowTip("popup_tips_charselect", "OnCharacterTipDone");
}

void CharacterRoomHandler::OnCharacterTipDone() {
    // Has to follow the tip, since PointOut(true) made the button deaf to presses.
    PointOut(*sUpgradeBTN, false);
    NextPopup();
}

void CharacterRoomHandler::CheckBoardTip() {
    if (!std::exchange(currentProfile->hasShownCharacterRoomHandlerBoardTip, true))
        ShowTip("popup_tips_skateselect");
}

void CharacterRoomHandler::ShowTip(std::string_view key, std::string onDone) {
    PopUpController::Require().ShowLargeInfoPopup(Localization::Text(key), Localization::Text("popup_tips_title"), this,
                                                  std::move(onDone));
}

} // namespace TQ_SnowboardGame::UI
