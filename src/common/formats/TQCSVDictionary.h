#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// Reads a text of alternating keys and values, separated by commas or line ends. A word in double quotes may hold
/// both.
class TQCSVDictionary {
public:
    explicit TQCSVDictionary(std::string_view text);

    /// Logs an error and gives the empty text for a missing key.
    std::string Get(std::string_view key) const;

private:
    void LoadDictionary(std::string_view text);

    std::map<std::string, std::string, std::less<>> m_dictionary;
};
