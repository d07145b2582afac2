#include "ui/text/TextFitting.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/gui/text/LineBreaks.h"

namespace TQ_SnowboardGame::UI {

namespace {

bool IsBlank(char32_t codePoint) {
    return codePoint == ' ' || codePoint == '\n';
}

class WordWrapper {
public:
    WordWrapper(float maxWidth, float spaceWidth) : m_maxWidth(maxWidth), m_spaceWidth(spaceWidth) {}

    void AddTag(std::string_view tag) { m_word += tag; }

    /// A word wider than a line is cut before its last letter that `mayCut`, after any blank that joins it to the
    /// word before; where none may, the line is left too wide, and the label shrinks.
    void AddLetter(std::string_view letter, float width, bool mayCut) { Add(letter, width, mayCut, false); }

    /// A blank that may not end a line, as in "Oui !".
    void AddJoiningBlank(float width) { Add(" ", width, false, true); }

private:
    void Add(std::string_view letter, float width, bool mayCut, bool joins) {
        m_letters.push_back({.offset = m_word.size(), .width = width, .mayCut = mayCut, .joins = joins});
        m_word += letter;
        m_wordWidth += width;
        if (m_lineWidth > 0.0f && m_lineWidth + m_spaceWidth * m_spaces + m_wordWidth > m_maxWidth)
            NewLine();
        if (m_wordWidth <= m_maxWidth)
            return;
        for (std::size_t at = m_letters.size() - 1; at > 0 && !m_letters[at].joins; --at) {
            if (m_letters[at].mayCut) {
                CutWordBefore(at);
                return;
            }
        }
    }

public:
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
        m_letters.clear();
        m_lineWidth += m_spaceWidth * std::exchange(m_spaces, 0) + std::exchange(m_wordWidth, 0.0f);
    }

    /// Ends the line with the word's letters before `at`; the rest of the word starts the next.
    void CutWordBefore(std::size_t at) {
        const std::size_t offset = m_letters[at].offset;
        m_fitted.append(m_word, 0, offset);
        m_word.erase(0, offset);
        for (std::size_t each = 0; each < at; ++each)
            m_wordWidth -= m_letters[each].width;
        m_letters.erase(m_letters.begin(), m_letters.begin() + static_cast<std::ptrdiff_t>(at));
        for (Letter& each : m_letters)
            each.offset -= offset;
        NewLine();
    }

    void NewLine() {
        m_fitted += '\n';
        m_spaces = 0;
        m_lineWidth = 0.0f;
    }

    const float m_maxWidth;
    const float m_spaceWidth;
    std::string m_fitted;
    struct Letter {
        std::size_t offset; ///< in `m_word`; a cut before the letter leaves the tags before it on the line before
        float width;
        bool mayCut;
        bool joins; ///< a blank that joins two words
    };
    std::string m_word;
    std::vector<Letter> m_letters; ///< of `m_word`
    int m_spaces = 0;
    float m_lineWidth = 0.0f;
    float m_wordWidth = 0.0f;
};

} // namespace

namespace {

std::string Wrap(std::string_view source, float maxWidth, const TextMeasure& measure, bool readTags) {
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
        if (readTags && character == '<') {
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
    const auto letterAt = [&letters](std::size_t at) { return at < letters.size() ? letters[at] : U'\0'; };
    for (std::size_t index = 0, letter = 0; index < pieces.size(); ++index) {
        const auto [text, character] = pieces[index];
        if (character == 0) {
            wrapper.AddTag(text);
            continue;
        }
        const std::size_t at = letter++;
        const char32_t before = at > 0 ? letters[at - 1] : U'\0';
        const char32_t next = letterAt(at + 1);
        if (character == ' ' && next != 0 && !IsBlank(next) &&
            !LineBreaks::MayBreakBetween(' ', next, letterAt(at + 2), japanese)) {
            wrapper.AddJoiningBlank(spaceWidth);
        } else if (character == ' ') {
            wrapper.AddBlank();
        } else if (character == '\n') {
            wrapper.AddLineFeed();
        } else {
            if (before != 0 && !IsBlank(before) && LineBreaks::MayBreakBetween(before, character, next, japanese))
                wrapper.AddBreak();
            wrapper.AddLetter(text, measure(text), LineBreaks::MayCutBefore(letters, at, japanese));
        }
    }
    return wrapper.Finish();
}

} // namespace

std::string WrapWords(std::string_view source, float maxWidth, const TextMeasure& measure) {
    return Wrap(source, maxWidth, measure, true);
}

std::string WrapPlainText(std::string_view source, float maxWidth, const TextMeasure& measure) {
    return Wrap(source, maxWidth, measure, false);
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
