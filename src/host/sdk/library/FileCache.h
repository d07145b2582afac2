#pragma once

#include <functional>
#include <map>
#include <string>

namespace PelluxCore {

class Sdk;

/// Downloaded files by name, in memory and, when asked, on disk.
class FileCache {
public:
    enum class Persistence { None, Persistent, PersistentAutoUpdated };

    explicit FileCache(Sdk& sdk) : m_sdk(sdk) {}

    /// Returns whether the request was taken; the outcome is an event that carries the name.
    bool Download(const std::string& name, const std::string& url, Persistence persistence);

    /// Null when there is no such file.
    const std::string* Find(const std::string& name);

private:
    void OnFetched(const std::string& name, const std::string& content, Persistence persistence);

    Sdk& m_sdk;
    std::map<std::string, std::string> m_files;
};

} // namespace PelluxCore
