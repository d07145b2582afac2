/*
 * Fills a map from a flat run of words in one walk, each word being in turn a key or the value of
 * the key before it. The views cut from the text are copied into the map, so the text need not
 * outlive the constructor.
 */
#include "common/formats/TQCSVDictionary.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace {

constexpr std::string_view SEPARATORS = ",\r\n";
constexpr std::string_view PLAIN_WORD_ENDS = ",\r\n\"";
constexpr std::string_view DOUBLE_QUOTE = "\"";

/// Consumes the word at the start of `rest` and the character that ends it.
std::string_view TakeWord(std::string_view& rest) {
    const bool isQuoted = rest.starts_with(DOUBLE_QUOTE);
    if (isQuoted) {
        rest.remove_prefix(1);
    }
    const std::string_view word = rest.substr(0, rest.find_first_of(isQuoted ? DOUBLE_QUOTE : PLAIN_WORD_ENDS));
    // The limit covers a word that runs to the end of the text, with no character after it to
    // consume.
    rest.remove_prefix(std::min(word.size() + 1, rest.size()));
    return word;
}

} // namespace

TQCSVDictionary::TQCSVDictionary(std::string_view text) {
    LoadDictionary(text);
}

std::string TQCSVDictionary::Get(std::string_view key) const {
    const auto entry = m_dictionary.find(key);
    if (entry == m_dictionary.end()) {
        Log::Error("Missing key from TQCSVDictionary:{}", key);
        return {};
    }
    return entry->second;
}

void TQCSVDictionary::LoadDictionary(std::string_view text) {
    std::string_view pendingKey;
    while (!text.empty()) {
        // Runs of separators count as one, so an empty value must be quoted: a,"",b,c gives a the
        // empty text and b the value c. A last key without a value is dropped.
        if (SEPARATORS.find(text.front()) != std::string_view::npos) {
            text.remove_prefix(1);
        } else if (pendingKey.empty()) {
            pendingKey = TakeWord(text);
        } else {
            m_dictionary[std::string(pendingKey)] = TakeWord(text);
            pendingKey = {};
        }
    }
}
