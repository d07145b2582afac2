#pragma once

#include <optional>
#include <string>

/// Reads a script line by line from a file, a pipe or standard input ("-"). Unlike a stream, a wait for the next line
/// gives up once a signal asks the driver to stop (see Stopping).
class ScriptReader {
public:
    /// Throws std::runtime_error when the file cannot be opened.
    explicit ScriptReader(const std::string& path);
    ~ScriptReader();
    ScriptReader(const ScriptReader&) = delete;
    ScriptReader& operator=(const ScriptReader&) = delete;

    /// Without its line end. None at the end, on a failure to read, or when the driver is to stop.
    std::optional<std::string> NextLine();

private:
    int m_fd = -1;
    bool m_owned = false;
    bool m_atEnd = false;
    std::string m_buffer;
};
