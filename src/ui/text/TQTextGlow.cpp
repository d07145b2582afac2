/*
 * Mirrors the label of the parent object into a second label on this one. Init finds the parent's
 * label and subscribes to its changes, and UpdateText then copies style and text again at each
 * change. If the parent has no label, Init stops before it makes the glow, and without a glow the
 * other methods do nothing.
 */
#include "ui/text/TQTextGlow.h"

#include "engine/gui/GuiText.h"
#include "ui/text/TQTextController.h"

namespace TQ_SnowboardGame::UI {

void TQTextGlow::Describe(TypeBuilder<TQTextGlow>& type) {
    type.Name("TQ_SnowboardGame.UI.TQTextGlow").Base<Component>();
    type.Method("Hide", &TQTextGlow::Hide);
}

void TQTextGlow::Init(Color glowColor, float spread) {
    m_parentText = GetObject().Parent() ? GetObject().Parent()->GetComponent<GuiText>() : nullptr;
    if (!m_parentText)
        return;
    // Init may be called again, which must not leave two subscriptions behind.
    m_parentText->textChanged.Unsubscribe(this);
    m_parentText->textChanged.Subscribe(this, &TQTextGlow::UpdateText);
    InitTextGlow(glowColor, spread);
    GetTransform().SetLocalScale(kOne);
}

void TQTextGlow::InitTextGlow(Color glowColor, float spread) {
    m_glowText = &GetObject().GetOrAddComponent<GuiText>();
    m_glowText->color = glowColor;
    m_glowText->outline = spread;
    m_glowText->outlineColor = glowColor.WithAlpha(1.0f);
    GetTransform().SetLocalPosition({0.0f, 0.0f, TQTextController::EFFECT_Z_OFFSET});
    UpdateText();
}

void TQTextGlow::UpdateText() {
    if (!m_parentText || !m_glowText)
        return;
    m_glowText->CopyStyle(*m_parentText);
    m_glowText->SetText(m_parentText->Text());
}

void TQTextGlow::Hide(bool isHidden) {
    if (m_glowText)
        m_glowText->Hide(isHidden);
}

void TQTextGlow::SetColor(Color color) {
    if (!m_glowText)
        return;
    m_glowText->tint = color;
    // Starts from `color`, which this method leaves alone, so repeated calls do not pile up: 0.8
    // tinted by 0.5 gives 0.4 each time.
    m_glowText->outlineColor = (m_glowText->color * color).WithAlpha(1.0f);
}

} // namespace TQ_SnowboardGame::UI
