/*
 * Writes the profile's name and EXP into two labels. A gain starts a countdown that Tick runs
 * down, and while it lasts the EXP label is rewritten from the profile on each tick. The countdown
 * only sets how long this goes on; its amount is never displayed.
 */
#include "ingame/widgets/UIBottomBar.h"

#include "engine/core/Localization.h"
#include "engine/gui/GuiText.h"
#include "engine/scene/Scenes.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ui/popup/PopUpController.h"

namespace TQ_SnowboardGame::UI {

namespace {

/// Each frame takes this share of what is left, so a roll only ever nears zero.
constexpr float kRollShare = 1.0f / (SnowboardConst::SESSION_TIME_ROLLING_TIME * 60.0f);

} // namespace

void UIBottomBar::Describe(TypeBuilder<UIBottomBar>& type) {
    type.Name("TQ_SnowboardGame.UI.UIBottomBar").Base<UIWidget>();
    type.Field("playerName", &UIBottomBar::m_playerName);
    type.Field("playerCoins", &UIBottomBar::m_playerCoins);
}

void UIBottomBar::SetView() {
    if (m_playerName && CurrentPlayerProfile())
        m_playerName->SetText(CurrentPlayerProfile()->playerName);
    ShowExp();
}

void UIBottomBar::ShowExp() {
    if (m_playerCoins && CurrentPlayerProfile())
        m_playerCoins->SetText(Localization::Grouped(CurrentPlayerProfile()->profileEXP));
}

void UIBottomBar::UpdateProfileExpInfo(int exp) {
    Log::Info("Type: {} Scene: {}", GetType().ShortName(), Scenes::Current());
    UpdateCashGain(exp);
    PopUpController::Require().ShowExpPopup(exp);
}

void UIBottomBar::UpdateCashGain(std::int64_t amount) {
    // A new gain replaces what is left of an earlier one; the two are not added.
    amountToRoll = static_cast<float>(amount);
    isCalculating = true;
}

void UIBottomBar::Tick() {
    if (!isCalculating)
        return;
    amountToRoll -= amountToRoll * kRollShare;
    // Shrinking by a share never reaches zero, so the countdown ends below 1. A gain of zero or
    // less therefore ends at the first tick, after one refresh through SetView.
    isCalculating = amountToRoll >= 1.0f;
    if (isCalculating)
        ShowExp();
    else
        SetView();
}

} // namespace TQ_SnowboardGame::UI
