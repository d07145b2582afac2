/*
 * Adjusts a label's font size, font or position when the current language is one that the
 * component lists. Size and position are set once in OnCreate, while the font is chosen again
 * through textChanged. Languages and their values are parallel lists, joined by the index from
 * CurrentLanguageIn.
 */
#include "ui/text/LanguageStyles.h"

#include "engine/gui/GuiText.h"
#include "ui/text/UILanguage.h"

namespace TQ_SnowboardGame::UI {

namespace {

/// The list's size when the current language is not in it.
std::size_t CurrentLanguageIn(const std::vector<std::string>& languages) {
    return std::ranges::find_if(languages, QL::UI::UILanguage::IsCurrentLanguage) - languages.begin();
}

} // namespace

void LanguageFontHandler::Describe(TypeBuilder<LanguageFontHandler>& type) {
    type.Name("TQ_SnowboardGame.UI.LanguageFontHandler").Base<Component>();
    type.Field("language", &LanguageFontHandler::m_language);
    type.Field("size", &LanguageFontHandler::m_size);
}

void LanguageFontHandler::OnCreate() {
    if (GuiText* label = GetComponent<GuiText>(); label && QL::UI::UILanguage::IsCurrentLanguage(m_language))
        label->fontSize = m_size;
}

void AutoFont::Describe(TypeBuilder<AutoFont>& type) {
    type.Name("TQ_SnowboardGame.UI.AutoFont").Base<Component>();
    type.Field("languages", &AutoFont::m_languages);
    type.Field("changedFonts", &AutoFont::m_changedFonts);
}

void AutoFont::OnCreate() {
    if (GuiText* label = GetComponent<GuiText>())
        label->textChanged.Subscribe(this, &AutoFont::RefreshFont);
}

// The smaller size guards both lists: with three languages and two fonts, the third language keeps
// the font it has. So does a language that is not listed, as its index equals the list's size.
void AutoFont::RefreshFont() {
    GuiText* label = GetComponent<GuiText>();
    const std::size_t index = CurrentLanguageIn(m_languages);
    if (label && index < std::min(m_languages.size(), m_changedFonts.size()))
        label->font = m_changedFonts[index];
}

void FontInfo::Describe(TypeBuilder<FontInfo>& type) {
    type.Name("TQ_SnowboardGame.UI.FontInfo").Base<Component>();
    type.Field("fontText", &FontInfo::fontText);
}

void TQTextLanguageOffset::Describe(TypeBuilder<TQTextLanguageOffset>& type) {
    type.Name("TQ_SnowboardGame.UI.TQTextLanguageOffset").Base<Component>();
    type.Field("languages", &TQTextLanguageOffset::m_arLanguages);
    type.Field("offsets", &TQTextLanguageOffset::m_offsets);
}

void TQTextLanguageOffset::OnCreate() {
    // Equal sizes let one comparison below cover both an unlisted language and two empty lists.
    if (m_arLanguages.size() != m_offsets.size()) {
        Log::Error("Null or not equal lengths!");
        return;
    }
    // The offset is added to the present position, so a second run would move the label twice.
    if (const std::size_t index = CurrentLanguageIn(m_arLanguages); index < m_offsets.size())
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + m_offsets[index]);
}

} // namespace TQ_SnowboardGame::UI
