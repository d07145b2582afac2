/*
 * Takes a script line apart from the left. Number() and Choice() build on Word(), which shortens a
 * view of the text. The view owns nothing, so the text must outlive the Line.
 */
#include "drive/Line.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Text.h"

Line::Line(std::string_view text) : m_rest(Trim(text)) {}

bool Line::NextIsNumber() const {
    // Reads from a copy, so nothing is taken from this line.
    return !AtEnd() && ParseFloat(Line(*this).Word()).has_value();
}

std::string Line::Word() {
    if (AtEnd())
        throw ScriptError("the line is too short");
    const bool quoted = m_rest.starts_with('"');
    m_rest.remove_prefix(quoted ? 1 : 0);
    const std::string_view word = m_rest.substr(0, m_rest.find(quoted ? '"' : ' '));
    // Drops the word and the quote or space that ended it: `"big air" 2` leaves `2`. The last word
    // may have nothing after it, and without the min substr would throw out_of_range.
    m_rest = Trim(m_rest.substr(std::min(word.size() + 1, m_rest.size())));
    return std::string(word);
}

float Line::Number() {
    const std::string word = Word();
    const std::optional<float> number = ParseFloat(word);
    if (!number || !std::isfinite(*number))
        throw ScriptError(fmt::format("\"{}\" is not a number", word));
    return *number;
}

int Line::Choice(std::initializer_list<std::string_view> choices) {
    const std::string word = Word();
    const auto* found = std::ranges::find(choices, word);
    if (found == choices.end())
        throw ScriptError(fmt::format("\"{}\" is not one of {}", word, fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

std::string Line::Rest() {
    // At the end of the line, Word() is called for the error it throws.
    return m_rest.starts_with('"') || AtEnd() ? Word() : std::string(std::exchange(m_rest, {}));
}
