#pragma once

#include "engine/scene/Component.h"

class GuiText;

namespace TQ_SnowboardGame::UI {

/// Shows the player's name in its label "NAME", the EXP in "PTS" and a change of it in "EXP". It only shows: the
/// profile holds a whole gain from the start.
class ProfileStrip : public Component {
public:
    static void Describe(TypeBuilder<ProfileStrip>& type);

    void OnCreate() override;
    void Tick() override;

    /// From the profile, less whatever of a gain has not rolled in yet.
    void Refresh();
    /// A balance other than the profile's, until the next refresh.
    void ShowBalance(std::int64_t exp);

    /// Shows the gain for 3 seconds, then rolls it into the balance over 120 frames. It replaces an earlier one.
    void UpdateCashGain(std::int64_t amount);
    /// Shows a price for a moment, and the balance that is left.
    void ShowPTSDeduction(std::int64_t points, float seconds = 1.5f);
    void HidePTSDeduction();

    Event<> onRollFinished;

private:
    void HideCashGain();
    void ShowChange(const std::string& text);
    std::int64_t GainLeft() const;

    Handle<GuiText> m_name;
    Handle<GuiText> m_balance;
    Handle<GuiText> m_change;
    std::int64_t m_cashGainAmount = 0;
    int m_framesLeft = 0; ///< of the roll
    bool m_isRolling = false;
};

} // namespace TQ_SnowboardGame::UI
