/*
 * Writes a key's localized text to the label when the object becomes active, when the key is set
 * and when the language changes.
 */
#include "ui/text/UIAutoLocalize.h"

#include "engine/core/Localization.h"
#include "engine/gui/GuiText.h"
#include "ui/text/UILanguage.h"

namespace QL::UI::Utils {

void UIAutoLocalize::Describe(TypeBuilder<UIAutoLocalize>& type) {
    type.Name("QL.UI.Utils.UIAutoLocalize").Base<Component>();
    type.Field("key", &UIAutoLocalize::m_key);
}

void UIAutoLocalize::OnActivate() {
    UILanguage::OnLanguageChange.Subscribe(this, &UIAutoLocalize::UpdateText);
    // The language may have changed while this was not subscribed.
    UpdateText();
}

void UIAutoLocalize::OnDeactivate() {
    UILanguage::OnLanguageChange.Unsubscribe(this);
}

void UIAutoLocalize::SetKey(std::string key) {
    m_key = std::move(key);
    UpdateText();
}

void UIAutoLocalize::UpdateText() {
    // Without a key the label keeps the text it has.
    if (GuiText* label = GetComponent<GuiText>(); label && !m_key.empty())
        label->SetText(Localization::Text(m_key));
}

} // namespace QL::UI::Utils
