#pragma once

#include "ui/screens/UIWidget.h"

class GuiText;

namespace TQ_SnowboardGame::UI {

/// The player's name and EXP, on a canvas screen.
class UIBottomBar : public UIWidget {
public:
    static void Describe(TypeBuilder<UIBottomBar>& type);

    void OnCreate() override { SetView(); }
    void Tick() override;

    void SetView();
    /// Announces a gain with a popup, and follows it.
    void UpdateProfileExpInfo(int exp);
    /// Keeps the label up with the profile for a while: the longer, the larger the gain.
    void UpdateCashGain(std::int64_t amount);

private:
    void ShowExp();

    Handle<GuiText> m_playerName;
    Handle<GuiText> m_playerCoins;
    float amountToRoll = 0.0f;
    bool isCalculating = false;
};

} // namespace TQ_SnowboardGame::UI
