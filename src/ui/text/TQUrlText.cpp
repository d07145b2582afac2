/*
 * Finds the link for a pressed index by comparing it with the place where each phrase first occurs
 * in the label's current text.
 */
#include "ui/text/TQUrlText.h"

#include "engine/gui/GuiText.h"
#include "platform/TQApplication.h"

namespace TQPlugin::UI {

void TQUrlText::OnTextIndexClicked(int aIndex) {
    const auto index = static_cast<std::size_t>(aIndex);
    for (const auto& [phrase, url] : m_textUrl) {
        const std::size_t start = m_text->Text().find(phrase);
        if (start != std::string::npos && index >= start && index <= start + phrase.size())
            TQPlugin::TQApplication::OpenURL(url);
    }
}

} // namespace TQPlugin::UI
