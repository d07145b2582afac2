#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// A line of a script that could not be carried out, or whose check did not hold.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of one line, taken from the left. A word with spaces goes in double quotes. Taking a word that is not
/// there throws ScriptError.
class Line {
public:
    explicit Line(std::string_view text);

    bool AtEnd() const { return m_rest.empty(); }
    bool NextIsNumber() const;

    std::string Word();
    float Number();
    /// One of the choices, by its place among them.
    int Choice(std::initializer_list<std::string_view> choices);
    /// All that is left, less any quotes around it.
    std::string Rest();

private:
    std::string_view m_rest;
};
