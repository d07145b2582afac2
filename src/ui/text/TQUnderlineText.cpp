/*
 * Looks for the phrase in the label at each tick and logs the lines it covers, once for each new
 * text of the label. A missing label or phrase is logged as an error before the object is switched
 * off.
 */
#include "ui/text/TQUnderlineText.h"

#include "engine/gui/GuiText.h"

namespace TQPlugin::UI {

void TQUnderlineText::Describe(TypeBuilder<TQUnderlineText>& type) {
    type.Name("TQPlugin.UI.TQUnderlineText").Base<Component>();
    type.Field("textToUnderline", &TQUnderlineText::m_textToUnderline);
    type.Field("textString", &TQUnderlineText::m_textString);
}

void TQUnderlineText::SetTextToUnderline(std::string aTextToUnderline) {
    m_textString = std::move(aTextToUnderline);
    // A new phrase has to be reported even if the label's text stays the same. An empty optional
    // differs from every string, even an empty one.
    m_reportedText.reset();
}

void TQUnderlineText::Tick() {
    if (!m_textToUnderline) {
        Log::Error("m_textToUnderline is null!");
        GetObject().SetActive(false);
        return;
    }
    const std::string& text = m_textToUnderline->Text();
    const std::size_t start = text.find(m_textString);
    if (start == std::string::npos) {
        Log::Error("Cannot find text [{}] in [{}].", m_textString, text);
        GetObject().SetActive(false);
    } else if (m_reportedText != text) {
        m_reportedText = text;
        ReportLines(static_cast<int>(start));
    }
}

void TQUnderlineText::ReportLines(int phraseStart) const {
    std::vector<int> starts = m_textToUnderline->LineStarts();
    // The text's length closes the last line: starts of 0 and 6 in a text of 11 bytes become 0, 6,
    // 11.
    starts.push_back(static_cast<int>(m_textToUnderline->Text().size()));
    for (std::size_t line = 0; line + 1 < starts.size(); ++line) {
        if (starts[line] >= phraseStart && phraseStart + std::ssize(m_textString) >= starts[line + 1] - 1)
            Log::Info("Line [{}] gets an underline for text [{}]!", line, m_textString);
    }
}

} // namespace TQPlugin::UI
