#pragma once

#include <optional>
#include <string>

#include "host/sdk/SdkHost.h"

namespace PelluxCore {

/// The library's files, kept by the host as the game keeps its own (see SdkHost::ReadFile).
class Storage {
public:
    explicit Storage(SdkHost& host) : m_host(host) {}

    std::optional<std::string> Read(const std::string& name) const { return m_host.ReadFile(name); }

    /// Replaces the file whole or not at all.
    bool Write(const std::string& name, const std::string& content) const { return m_host.ReplaceFile(name, content); }

    /// When the line would take the file past `maxBytes`, the file first becomes `name` + ".old", and where it cannot,
    /// the line is dropped. Nothing is appended to a link, or to a file that has another name.
    void AppendLine(const std::string& name, const std::string& line, std::size_t maxBytes) const {
        m_host.AppendToFile(name, line + '\n', maxBytes);
    }

private:
    SdkHost& m_host;
};

} // namespace PelluxCore
