#include "ui/text/TextFitting.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/gui/text/LineBreaks.h"

namespace TQ_SnowboardGame::UI {

namespace {

class WordWrapper {
public:
    WordWrapper(float maxWidth, float spaceWidth) : m_maxWidth(maxWidth), m_spaceWidth(spaceWidth) {}

    void AddTag(std::string_view tag) { m_word += tag; }

    /// A letter that may not start a line stays on this one, and what it leaves too wide the label shrinks.
    void AddLetter(std::string_view letter, float width, bool mayStartALine) {
        m_wordWidth += width;
        if (m_wordWidth > m_maxWidth && !m_word.empty() && mayStartALine) {
            m_fitted += std::exchange(m_word, {});
            m_wordWidth = width;
            NewLine();
        } else if (m_lineWidth > 0.0f && m_lineWidth + m_spaceWidth * m_spaces + m_wordWidth > m_maxWidth) {
            NewLine();
        }
        m_word += letter;
    }

    /// A place inside a run of letters where a line may end, as between two words of Chinese.
    void AddBreak() { EndWord(); }

    void AddBlank() {
        EndWord();
        ++m_spaces;
    }

    void AddLineFeed() {
        EndWord();
        NewLine();
    }

    std::string Finish() {
        EndWord();
        return m_fitted;
    }

private:
    /// Blanks are written only with the word after them, so that no line ends in one.
    void EndWord() {
        if (m_word.empty())
            return;
        m_fitted.append(m_spaces, ' ');
        m_fitted += std::exchange(m_word, {});
        m_lineWidth += m_spaceWidth * std::exchange(m_spaces, 0) + std::exchange(m_wordWidth, 0.0f);
    }

    void NewLine() {
        m_fitted += '\n';
        m_spaces = 0;
        m_lineWidth = 0.0f;
    }

    const float m_maxWidth;
    const float m_spaceWidth;
    std::string m_fitted;
    std::string m_word;
    int m_spaces = 0;
    float m_lineWidth = 0.0f;
    float m_wordWidth = 0.0f;
};

} // namespace

std::string WrapWords(std::string_view source, float maxWidth, const TextMeasure& measure) {
    // The letters first, so that each break can look at what comes after it.
    struct Piece {
        std::string_view text;
        char32_t letter; ///< 0 for a tag
    };
    std::vector<Piece> pieces;
    std::u32string letters;
    for (std::size_t position = 0; position < source.size();) {
        const std::size_t start = position;
        char32_t character = NextCodePoint(source, position);
        if (character == '<') {
            const std::size_t end = source.find('>', start);
            if (end == std::string_view::npos)
                Log::Error("End of tag not found in text:{}", source);
            position = std::min(end, source.size() - 1) + 1;
            character = 0;
        } else {
            letters.push_back(character);
        }
        pieces.push_back({source.substr(start, position - start), character});
    }

    const bool japanese = LineBreaks::IsJapanese(letters);
    const float spaceWidth = measure("x x") - measure("xx");
    WordWrapper wrapper(maxWidth, spaceWidth);
    char32_t before = 0;
    for (std::size_t index = 0, letter = 0; index < pieces.size(); ++index) {
        const auto [text, character] = pieces[index];
        if (character == 0) {
            wrapper.AddTag(text);
            continue;
        }
        const char32_t next = ++letter < letters.size() ? letters[letter] : 0;
        if (character == ' ' && next != ' ' && next != '\n' && next != 0 &&
            !LineBreaks::MayBreakBetween(' ', next, 0, japanese)) {
            wrapper.AddLetter(text, spaceWidth, false); // "Oui !" stays whole
        } else if (character == ' ') {
            wrapper.AddBlank();
        } else if (character == '\n') {
            wrapper.AddLineFeed();
        } else {
            if (before != 0 && before != ' ' && before != '\n' &&
                LineBreaks::MayBreakBetween(before, character, next, japanese))
                wrapper.AddBreak();
            wrapper.AddLetter(text, measure(text), LineBreaks::MayStartALine(character));
        }
        before = character;
    }
    return wrapper.Finish();
}

std::string CutBeginning(std::string_view source, float maxWidth, const TextMeasure& measure) {
    std::size_t start = 0;
    while (start < source.size() && measure(source.substr(start)) > maxWidth)
        NextCodePoint(source, start);
    return std::string(source.substr(start));
}

std::string CutEnd(std::string_view source, float maxWidth, const TextMeasure& measure) {
    for (std::size_t end = 0; end < source.size();) {
        const std::size_t kept = end;
        NextCodePoint(source, end);
        if (measure(source.substr(0, end)) > maxWidth)
            return std::string(source.substr(0, kept)) + "...";
    }
    return std::string(source);
}

} // namespace TQ_SnowboardGame::UI
