/*
 * Runs the placeholder ad's countdown. A rewarded video starts with five seconds and only a
 * decline button; Animate takes off unscaled time, redraws the bar and swaps in the accept button
 * at zero, so accepting means watched to the end. Other kinds start at zero and offer accept at
 * once.
 */
#include "host/overlay/AdPanel.h"

#include "engine/gui/GuiSprite.h"

namespace {

constexpr float kVideoSeconds = 5.0f;

} // namespace

AdPanel::AdPanel(AdKind kind, FullScreenAdTexts texts, std::function<void(bool)> onClosed)
    : ModalPanel("Prefabs/Host/Ad", std::move(onClosed)), m_texts(std::move(texts)),
      m_secondsLeft(kind == AdKind::RewardedVideo ? kVideoSeconds : 0.0f) {
    SetText("TITLE", m_texts.title);
    SetText("MESSAGE", m_texts.notice);
    Part("PROGRESS").SetActive(m_secondsLeft > 0.0f);
    if (m_secondsLeft > 0.0f) {
        // Nothing has the focus meanwhile, so an impatient press of the confirm button does not forfeit the reward.
        SetButtons("", m_texts.close);
        ShowProgress();
    } else {
        SetButtons(m_texts.close, "");
    }
}

void AdPanel::Animate() {
    if (m_secondsLeft == 0.0f)
        return;
    // Clamping to exactly 0 lets the equality tests end the countdown.
    m_secondsLeft = std::max(m_secondsLeft - Time::UnscaledDelta(), 0.0f);
    ShowProgress();
    if (m_secondsLeft == 0.0f)
        SetButtons(m_texts.collect, "");
}

void AdPanel::ShowProgress() const {
    // With 2 of 5 seconds left, played is 0.6.
    const float played = 1.0f - m_secondsLeft / kVideoSeconds;
    Part("FILL").GetComponent<GuiSprite>()->size.x = played * Part("PROGRESS").GetComponent<GuiSprite>()->size.x;
    SetText("SECONDS", m_secondsLeft > 0.0f ? std::to_string(static_cast<int>(std::ceil(m_secondsLeft))) : "");
    Part("DONE").SetActive(m_secondsLeft == 0.0f);
}
