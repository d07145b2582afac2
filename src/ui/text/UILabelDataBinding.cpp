/*
 * Reads a bound getter and writes the result to the label, either when asked or at a fixed rate
 * from LateTick. Texts pass straight through the format, while numbers go through a small state
 * machine that moves the shown value towards the real one, a step at each reading. A getter that
 * throws counts as having no value.
 */
#include "ui/text/UILabelDataBinding.h"

#include "engine/core/Localization.h"
#include "engine/core/Text.h"
#include "engine/gui/GuiText.h"

namespace TQ_SnowboardGame::UI {

void UILabelDataBinding::Describe(TypeBuilder<UILabelDataBinding>& type) {
    type.Name("TQ_SnowboardGame.UI.UILabelDataBinding").Base<UIWidget>();
    type.Field("updateRate", &UILabelDataBinding::m_updateRate);
    type.Field("stringFormat", &UILabelDataBinding::m_stringFormat);
    type.Field("incrementTime", &UILabelDataBinding::m_incrementTime);
    type.Field("firstIncrementSound", &UILabelDataBinding::m_firstIncrementSound);
    type.Field("incrementingSound", &UILabelDataBinding::m_incrementingSound);
    type.Field("decrementingSound", &UILabelDataBinding::m_decrementingSound);
}

void UILabelDataBinding::LateTick() {
    if (m_updateRate != 0.0f && Time::Unscaled() - m_updateTime > m_updateRate)
        UpdateText();
}

void UILabelDataBinding::UpdateText() {
    GuiText* label = GetComponent<GuiText>();
    if (GetLabelValue().empty() || !label)
        return;
    // The second reading is a second step of the roll, which the authored speeds count on.
    label->SetText(GetLabelValue());
    // Reached only after a successful write, so a reading that came back empty is tried again on
    // the next tick.
    m_updateTime = Time::Unscaled();
}

std::string UILabelDataBinding::GetLabelValue() {
    try {
        if (GetStringValue)
            return m_stringFormat.empty() ? GetStringValue() : Substitute(m_stringFormat, {GetStringValue()});
        if (GetLongValue) {
            const std::int64_t number = GetIncrementingLongValue();
            // For a number, a format other than "N0" has no effect.
            return m_stringFormat == "N0" ? Localization::Grouped(number) : std::to_string(number);
        }
    } catch (const std::exception& error) {
        Log::Error("Error getting data binding:{}", error.what());
    }
    return {};
}

std::int64_t UILabelDataBinding::GetIncrementingLongValue() {
    if (!GetLongValue)
        return Shown();
    const std::int64_t value = GetLongValue();
    // The first reading shows the value at once; only later changes roll.
    if (!std::exchange(m_didUpdate, true))
        m_currentLongValue = static_cast<double>(value);
    else if (value != Shown())
        RollTowards(value);
    else
        m_state = eState::idle;
    return Shown();
}

void UILabelDataBinding::RollTowards(std::int64_t value) {
    // The state stays incrementing until a reading finds the value reached, so the first sound
    // plays once per roll and the others at each later step.
    if (std::exchange(m_state, eState::incrementing) == eState::idle)
        PlaySound(m_firstIncrementSound);
    else
        PlaySound(value > Shown() ? m_incrementingSound : m_decrementingSound);

    // Only the distance left is smoothed, which a float holds well enough however large the number is.
    float left = 0.0f;
    // While time is stopped, nothing is left to go and the number jumps to its value.
    if (Time::Scale() > 0.0f) {
        left = static_cast<float>(m_currentLongValue - static_cast<double>(value));
        left = SmoothDamp(left, 0.0f, m_dampVelocity, m_incrementTime * Time::UnscaledDelta(), Time::Delta());
    }
    // From 400 towards 1000, `left` is -600; once damped to -450, it puts the number at 550.
    m_currentLongValue = static_cast<double>(value) + left;
}

} // namespace TQ_SnowboardGame::UI
