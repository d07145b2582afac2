#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace TQ_SnowboardGame::UI {

/// The width of a piece of text on one line, blanks at its ends included.
using TextMeasure = std::function<float(std::string_view)>;

/// Puts line feeds between words, and inside a word that is wider than a line. Tags take no room; one that is never
/// closed is logged.
std::string WrapWords(std::string_view source, float maxWidth, const TextMeasure& measure);
/// The same for a text that holds no tags, in which "<" is a letter.
std::string WrapPlainText(std::string_view source, float maxWidth, const TextMeasure& measure);
/// As much of the end as fits.
std::string CutBeginning(std::string_view source, float maxWidth, const TextMeasure& measure);
/// As much of the beginning as fits, followed by "..." if that is not all.
std::string CutEnd(std::string_view source, float maxWidth, const TextMeasure& measure);

} // namespace TQ_SnowboardGame::UI
