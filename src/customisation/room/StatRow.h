#pragma once

#include "engine/core/Object.h"
#include "gamedata/GameEnums.h"

class GuiButton;
class GuiText;
class SceneObject;

namespace TQ_SnowboardGame::UI {

struct StatLevel;

/// What the room shows of one stat: its bar, its number, the board's boost, and the button that buys a step.
class StatRow {
public:
    /// `row` has the segments "PREVIEW", "FULL", "EMPTY" and "MAX", and the labels "TEXT" and "BOARD_TEXT".
    StatRow(eStatType stat, SceneObject& row, GuiButton& button);

    eStatType Stat() const { return m_stat; }

    /// The board's boost counts towards the bar and the number, but not towards the price or being full.
    void UpdateBar(const StatLevel& level, float boost) const;
    /// A boost of 0 hides the label.
    void ShowBoost(float boost) const;

private:
    void Fill(std::string_view segment, float share) const;
    void UpdateStatButton(const StatLevel& level) const;

    eStatType m_stat;
    Handle<SceneObject> m_row;
    Handle<GuiButton> m_button;
};

} // namespace TQ_SnowboardGame::UI
