/*
 * Turns a press on a label into a byte index and the word around it, and hands both to virtual
 * methods. OnBegin has to find the label first; until then presses are ignored.
 */
#include "ui/text/TQClickableText.h"

#include "engine/gui/GuiText.h"

namespace TQPlugin::UI {

namespace {

/// Every byte of a character beyond ASCII counts, so no character is ever split.
bool IsLetter(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || static_cast<unsigned char>(byte) >= 0x80;
}

} // namespace

void TQClickableText::Describe(TypeBuilder<TQClickableText>& type) {
    type.Name("TQPlugin.UI.TQClickableText").Base<GuiControl>();
}

void TQClickableText::OnBegin() {
    m_text = GetComponent<GuiText>();
}

// Renewed each frame, so the touch area follows the text as it is drawn.
void TQClickableText::LateTick() {
    if (m_text)
        touchRect = m_text->LocalRectAsDrawn();
}

void TQClickableText::OnPointer(const GuiPointer& pointer) {
    const int index = m_text && pointer.event == GuiPointerEvent::Press ? m_text->IndexAt(pointer.position) : -1;
    if (index < 0)
        return;
    // Copied out before the callbacks, so an override that changes the label cannot alter the
    // reported word.
    const std::string word = GetWordAtIndex(m_text->Text(), index);
    OnTextIndexClicked(index);
    OnWordClicked(word);
}

void TQClickableText::OnWordClicked(const std::string& aWord) {
    Log::Info("{}", aWord);
}

// In "Hi, Bob" index 5 gives "Bob", the comma at 2 gives "Hi" because the letter before it counts,
// and the space at 3 gives an empty word.
std::string TQClickableText::GetWordAtIndex(std::string_view text, int index) {
    std::size_t start = std::min(static_cast<std::size_t>(index), text.size());
    std::size_t end = start;
    while (start > 0 && IsLetter(text[start - 1]))
        --start;
    while (end < text.size() && IsLetter(text[end]))
        ++end;
    return std::string(text.substr(start, end - start));
}

} // namespace TQPlugin::UI
