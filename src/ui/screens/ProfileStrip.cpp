/*
 * Shows the player's name and EXP, and plays a gain or a price beside them. The profile must
 * already hold the new total: the strip subtracts the part of a gain that has not rolled in, and
 * Tick shrinks that part to nothing. UpdateCashGain and ShowPTSDeduction share one label and one
 * set of delayed calls, so each cancels the other.
 */
#include "ui/screens/ProfileStrip.h"

#include "engine/core/Localization.h"
#include "engine/gui/GuiText.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ui/Utils.h"
#include "ui/text/Texts.h"

namespace TQ_SnowboardGame::UI {

namespace {
constexpr float kGainSeconds = 3.0f;
constexpr int kRollFrames = static_cast<int>(SnowboardConst::SESSION_TIME_ROLLING_TIME * 60.0f);
} // namespace

void ProfileStrip::Describe(TypeBuilder<ProfileStrip>& type) {
    type.Name("TQ_SnowboardGame.UI.ProfileStrip").Base<Component>();
    // CallAfter names these methods by the same strings, so a rename must change both places.
    type.Method("HideCashGain", &ProfileStrip::HideCashGain);
    type.Method("HidePTSDeduction", &ProfileStrip::HidePTSDeduction);
}

void ProfileStrip::OnCreate() {
    m_name = Utils::FindPart<GuiText>(&GetObject(), "NAME");
    m_balance = Utils::FindPart<GuiText>(&GetObject(), "PTS");
    m_change = Utils::FindPart<GuiText>(&GetObject(), "EXP");
    Refresh();
}

void ProfileStrip::Refresh() {
    const SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current();
    if (!profile)
        return;
    if (m_name)
        m_name->SetText(TextWith("profile_name_text", profile->playerName));
    ShowBalance(profile->profileEXP - GainLeft());
}

void ProfileStrip::ShowBalance(std::int64_t exp) {
    if (m_balance)
        m_balance->SetText(TextWith("profile_exp_text", exp));
}

void ProfileStrip::ShowChange(const std::string& text) {
    if (!m_change)
        return;
    m_change->SetText(text);
    m_change->Hide(text.empty());
}

// A gain of 500 with half the frames left gives 250. At zero frames nothing is held back and the
// balance equals the profile's.
std::int64_t ProfileStrip::GainLeft() const {
    return m_cashGainAmount * m_framesLeft / kRollFrames;
}

void ProfileStrip::UpdateCashGain(std::int64_t amount) {
    CancelCalls();
    m_cashGainAmount = std::max<std::int64_t>(amount, 0);
    // Without a gain, a single frame is rolled at once, so the next Tick still clears the label
    // and raises onRollFinished.
    m_framesLeft = amount > 0 ? kRollFrames : 1;
    m_isRolling = amount <= 0;
    if (m_isRolling)
        return;
    ShowChange("+" + TextWith("profile_exp_text", amount));
    CallAfter(kGainSeconds, "HideCashGain");
}

void ProfileStrip::HideCashGain() {
    m_isRolling = true;
}

void ProfileStrip::Tick() {
    if (!m_isRolling)
        return;
    m_isRolling = --m_framesLeft > 0;
    ShowChange(m_isRolling ? "+" + TextWith("profile_exp_text", GainLeft()) : "");
    Refresh();
    // Raised last, so that a listener which starts another gain does not have its text overwritten
    // here.
    if (!m_isRolling)
        onRollFinished.Raise();
}

void ProfileStrip::ShowPTSDeduction(std::int64_t points, float seconds) {
    CancelCalls();
    // Ends a roll under way without raising onRollFinished; Refresh then shows the profile's whole
    // balance.
    m_framesLeft = 0;
    m_isRolling = false;
    ShowChange(TextWith("profile_exp_text", "-" + Localization::Grouped(points)));
    Refresh();
    CallAfter(seconds, "HidePTSDeduction");
}

void ProfileStrip::HidePTSDeduction() {
    Log::Info("HidePTSDeduction");
    ShowChange("");
}

} // namespace TQ_SnowboardGame::UI
