/*
 * Draws one stat of the upgrade page: three bar segments, a percentage, the button with its cost
 * and the label for the board's boost. It keeps no level of its own, so UpdateBar must be called
 * again after each change.
 */
#include "customisation/room/StatRow.h"

#include "customisation/room/StatLevel.h"
#include "engine/gui/GuiAnchor.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiText.h"
#include "ui/Utils.h"
#include "ui/controls/UIButtonExtention.h"
#include "ui/text/Texts.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr float kLeastShown = 0.05f;
constexpr Color kFullTint{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kGainColor{158.0f / 255.0f, 220.0f / 255.0f, 220.0f / 255.0f, 1.0f};
constexpr Color kLossColor{1.0f, 107.0f / 255.0f, 107.0f / 255.0f, 1.0f};

} // namespace

StatRow::StatRow(eStatType stat, SceneObject& row, GuiButton& button) : m_stat(stat), m_row(&row), m_button(&button) {
    ShowBoost(0.0f);
}

void StatRow::UpdateBar(const StatLevel& level, float boost) const {
    // With base 0.4, upgrade 0.1, boost 0.05 and a staged 0.05, FULL reaches 0.55, PREVIEW 0.60
    // and the text says 60.
    const float shown = level.base + level.upgrade + boost;
    const float withAddOn = shown + level.addOn;
    Fill("MAX", level.max + boost);
    // Zero makes Fill switch the segment off when nothing is staged.
    Fill("PREVIEW", level.addOn > 0.0f ? withAddOn : 0.0f);
    Fill("FULL", std::max(shown, kLeastShown));

    // A boost may be negative, so the number is held between 5 and 100.
    const int percent = RoundToInt(std::clamp(withAddOn, kLeastShown, 1.0f) * 100.0f);
    Utils::FindPart<GuiText>(m_row, "TEXT")->SetText(std::to_string(percent));
    UpdateStatButton(level);
}

void StatRow::Fill(std::string_view segment, float share) const {
    GuiAnchor& anchor = *Utils::FindPart<GuiAnchor>(m_row, segment);
    anchor.anchorMax.x = Clamp01(share);
    anchor.GetObject().SetActive(share > 0.0f);
}

void StatRow::UpdateStatButton(const StatLevel& level) const {
    const char* key = level.IsFull() ? "char_selection_exp_disabled_text" : "char_selection_btn_cost_exp";
    m_button->GetComponent<UIButtonExtention>()->SetTextByForce(TextWith(key, std::to_string(level.NextStepCost())));
    // A full stat only looks disabled; a press still reaches PreviewAddOn, which answers with the
    // locked sound.
    for (GuiElement* part : m_button->GetObject().GetComponentsInChildren<GuiElement>(true))
        part->tint = level.IsFull() ? kFullTint : kWhite;
}

void StatRow::ShowBoost(float boost) const {
    GuiText& label = *Utils::FindPart<GuiText>(m_row, "BOARD_TEXT");
    label.GetObject().SetActive(boost != 0.0f);
    label.color = boost < 0.0f ? kLossColor : kGainColor;
    // The sign is always written: 0.05 gives "+5" and -0.05 gives "-5".
    label.SetText(fmt::format("{:+g}", boost * 100.0f));
}

} // namespace TQ_SnowboardGame::UI
