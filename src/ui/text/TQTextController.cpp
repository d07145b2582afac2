/*
 * Fits a label's text to its available width and draws a shadow or outline from copies of the
 * label. UpdateText is the centre: it finds the label, fits the text, shows the result and
 * refreshes the copies. It runs at creation, on textChanged, and from LateTick when width, text or
 * effect no longer match the last fit.
 */
#include "ui/text/TQTextController.h"

#include "engine/gui/GuiText.h"
#include "engine/scene/Scenes.h"
#include "ui/text/TextFitting.h"

namespace TQ_SnowboardGame::UI {

namespace {

// Compared with the width at the last fit, not in the last frame, so slow changes add up until
// they cause a refit.
constexpr float kRefitThreshold = 0.1f;
// The order matters, as an effect takes the first entries: shadow one diagonal, outline4 all four,
// outline8 the straight directions too.
constexpr Vector2 kCopyDirections[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// Indexed by the enum's value, so the counts have to stay in its order.
std::size_t CopyCount(TQTextController::eFontEffect effect) {
    constexpr std::size_t kCounts[] = {0, 1, 4, 8};
    return kCounts[static_cast<int>(effect)];
}

} // namespace

EnumNames DescribeEnum(TQTextController::eWrapMode) {
    using enum TQTextController::eWrapMode;
    return {{"newline", newline}, {"cutbeginning", cutbeginning}, {"cutend", cutend}};
}

EnumNames DescribeEnum(TQTextController::eFontEffect) {
    using enum TQTextController::eFontEffect;
    return {{"none", none}, {"shadow", shadow}, {"outline4", outline4}, {"outline8", outline8}};
}

void TQTextController::Describe(TypeBuilder<TQTextController>& type) {
    type.Name("TQ_SnowboardGame.UI.TQTextController").Base<Component>();
    type.Field("wrapMode", &TQTextController::m_wrapMode);
    type.Field("effect", &TQTextController::m_effect);
    type.Field("effectColor", &TQTextController::m_effectColor);
    type.Field("effectOffset", &TQTextController::m_effectOffset);
}

void TQTextController::OnCreate() {
    UpdateText();
}

void TQTextController::LateTick() {
    if (!m_label)
        return;
    // A label that follows a key changes its text with the language, and tells no one.
    if (std::abs(MaxWidth() - m_lastMaxWidth) > kRefitThreshold || m_label->Text() != m_source ||
        m_effectMeshes.size() != CopyCount(m_effect))
        UpdateText();
    // Runs without a refit too, because a change of tint or visibility alone does not meet the
    // condition above.
    FollowLabel();
}

float TQTextController::TextWidth() const {
    return m_label ? m_label->Width() : 0.0f;
}

float TQTextController::TextHeight() const {
    return m_label ? m_label->Height() * 0.75f : 0.0f;
}

float TQTextController::MaxWidth() const {
    return m_label ? m_label->AvailableWidth() : 0.0f;
}

// The label is kept once found, so the subscription is made once however often this runs.
bool TQTextController::VerifyMembers() {
    if (!m_label) {
        m_label = GetComponent<GuiText>();
        if (!m_label)
            return false;
        // What fitting leaves too large (an ellipsis, too many lines) the label then shrinks.
        m_label->overflow = GuiOverflow::Shrink;
        m_label->textChanged.Subscribe(this, &TQTextController::UpdateText);
    }
    if (m_effectMeshes.size() != CopyCount(m_effect))
        RebuildEffect();
    return true;
}

void TQTextController::UpdateText() {
    if (!VerifyMembers())
        return;
    // Stored even when it is zero, so that LateTick notices when the label gets a width. Until
    // then the text is shown unfitted.
    m_lastMaxWidth = MaxWidth();
    m_wrappedText = m_source = m_label->Text();
    if (m_lastMaxWidth > 0.0f) {
        // The order has to match eWrapMode's values, which serve as the index.
        constexpr std::array kFitters = {WrapWords, CutBeginning, CutEnd};
        const auto measure = [this](std::string_view text) { return m_label->Measure(text); };
        m_wrappedText = kFitters[static_cast<int>(m_wrapMode)](m_source, m_lastMaxWidth, measure);
    }
    m_label->ShowInstead(m_wrappedText);
    UpdateEffect();
}

void TQTextController::SetColor(Color color) {
    if (!VerifyMembers())
        return;
    m_label->tint = color;
    FollowLabel();
}

// The handles go before the objects they refer to. The old root is destroyed at once, so the new
// one does not share its name with a leftover.
void TQTextController::RebuildEffect() {
    m_effectMeshes.clear();
    if (SceneObject* old = GetObject().Find(EFFECT_ROOT_NAME))
        old->DestroyNow();
    if (m_effect == eFontEffect::none)
        return;

    SceneObject& root = Scenes::Create(EFFECT_ROOT_NAME, &GetObject());
    // The root carries the depth offset, so the copies need only x and y.
    root.GetTransform().SetLocalPosition({0.0f, 0.0f, EFFECT_Z_OFFSET});
    while (m_effectMeshes.size() < CopyCount(m_effect))
        m_effectMeshes.push_back(&Scenes::Create("shadow", &root).AddComponent<GuiText>());
}

void TQTextController::UpdateEffect() {
    for (std::size_t index = 0; index < m_effectMeshes.size(); ++index) {
        GuiText& copy = *m_effectMeshes[index];
        copy.CopyStyle(*m_label);
        // Tags are stripped so that markup cannot recolour parts of a shadow or outline.
        copy.SetText(m_label->markup ? Log::StripTags(m_wrappedText) : m_wrappedText);
        copy.GetTransform().SetLocalPosition({m_effectOffset * kCopyDirections[index], 0.0f});
    }
    // Comes after CopyStyle, so the effect's colour has the last word.
    FollowLabel();
}

void TQTextController::FollowLabel() {
    for (const Handle<GuiText>& copy : m_effectMeshes) {
        // The alphas multiply, so the effect fades with its label: 0.5 and 0.5 give 0.25.
        copy->color = m_effectColor.WithAlpha(m_effectColor.a * m_label->tint.a);
        copy->Hide(m_label->IsHidden());
    }
}

} // namespace TQ_SnowboardGame::UI
