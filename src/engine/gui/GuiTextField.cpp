/*
 * Joins a text entry, which does the editing, to a label and a placeholder that show the result.
 * Changes in m_entry are copied to m_text, and Show passes that on to the label every tick.
 */
#include "engine/gui/GuiTextField.h"

#include "engine/gui/GuiText.h"
#include "engine/input/Input.h"

void GuiTextField::Describe(TypeBuilder<GuiTextField>& type) {
    type.Name("Gui.GuiTextField").Base<GuiControl>();
    type.Field("text", &GuiTextField::m_text);
    type.Field("maxLength", &GuiTextField::m_maxLength);
    type.Field("number", &GuiTextField::m_number);
    type.Field("label", &GuiTextField::m_label);
    type.Field("placeholder", &GuiTextField::m_placeholder);
    type.Field("next", &GuiTextField::m_next);
    type.Method("StepUp", &GuiTextField::StepUp);
    type.Method("StepDown", &GuiTextField::StepDown);
}

void GuiTextField::OnCreate() {
    // Typed tags must appear as typed, not colour the label.
    if (m_label)
        m_label->markup = false;
    m_entry.changed.Subscribe(this, [this] { m_text = m_entry.Text(); });
    m_entry.finished.Subscribe(this, [this](bool goOn) {
        if (goOn && m_next)
            m_next->BeginEditing();
    });
    Show();
}

void GuiTextField::Tick() {
    // A press outside the field ends the editing.
    if (IsEditing() && Input::PointerButton().pressed && !ScreenRect().Contains(Input::PointerPosition()))
        m_entry.Finish();
    Show();
}

void GuiTextField::OnDeactivate() {
    GuiControl::OnDeactivate();
    m_entry.Close();
}

void GuiTextField::SetText(std::string text) {
    m_text = std::move(text);
    // An edit in progress is begun again after m_text has been replaced.
    if (IsEditing())
        BeginEditing();
    Show();
}

void GuiTextField::SetPlaceholder(std::string_view text) {
    if (m_placeholder)
        m_placeholder->SetText(text);
}

TextEntryRules GuiTextField::Rules() const {
    TextEntryRules rules{.maxLength = m_maxLength};
    if (m_number) {
        rules.digitsOnly = true;
        // The three numbers are, in order, the lowest, the highest and the first value.
        rules.lowest = RoundToInt(m_number->x);
        rules.highest = RoundToInt(m_number->y);
        rules.first = RoundToInt(m_number->z);
    }
    return rules;
}

void GuiTextField::Show() {
    // Cheap to repeat: GuiText::SetText returns early when the text is the same, so no new layout
    // is made.
    if (m_label)
        m_label->SetText(m_entry.WithCaret(m_text));
    if (m_placeholder)
        m_placeholder->Hide(IsEditing() || !m_text.empty());
}
