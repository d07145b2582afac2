#pragma once

#include "engine/gui/GuiControl.h"
#include "engine/gui/TextEntry.h"

class GuiText;

/// A control that is typed into after a click. Its look is "Editing" meanwhile.
class GuiTextField : public GuiControl {
public:
    static void Describe(TypeBuilder<GuiTextField>& type);

    void OnCreate() override;
    void Tick() override;
    void OnDeactivate() override;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    /// What shows while the field is empty.
    void SetPlaceholder(std::string_view text);

    /// For the arrows of a number field.
    void StepUp() { SetText(Rules().Stepped(m_text, 1)); }
    void StepDown() { SetText(Rules().Stepped(m_text, -1)); }

    void BeginEditing() { m_entry.Open(m_text, Rules()); }
    bool IsEditing() const { return m_entry.IsOpen(); }
    std::string_view LookName() const override { return IsEditing() ? "Editing" : ""; }

protected:
    void OnClick() override { BeginEditing(); }

private:
    TextEntryRules Rules() const;
    void Show();

    std::string m_text;
    int m_maxLength = 0;
    std::optional<Vector3> m_number; ///< digits only; a pad steps from the third value, between the first two
    Handle<GuiText> m_label;
    Handle<GuiText> m_placeholder;
    Handle<GuiTextField> m_next; ///< where Enter and Tab go on
    TextEntry m_entry;
};
