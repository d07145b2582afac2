#pragma once

#include <optional>
#include <string>

namespace PelluxCore {

/// The library's files, all in one folder. Names are the library's own, never a caller's text.
class Storage {
public:
    explicit Storage(std::string folder) : m_folder(std::move(folder)) {}

    std::optional<std::string> Read(const std::string& name) const;

    /// Replaces the file whole or not at all.
    bool Write(const std::string& name, const std::string& content) const;

    /// When the line would take the file past `maxBytes`, the file first becomes `name` + ".old", and where it cannot,
    /// the line is dropped. Nothing is appended to a link, or to a file that has another name.
    void AppendLine(const std::string& name, const std::string& line, std::size_t maxBytes) const;

private:
    std::string PathForWriting(const std::string& name) const;

    std::string m_folder;
};

} // namespace PelluxCore
