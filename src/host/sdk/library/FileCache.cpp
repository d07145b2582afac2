/*
 * Downloads files through the host and keeps them by name in memory, and on disk if persistence is
 * asked for. A request is checked, perhaps answered from the cache, and otherwise fetched; the
 * result is stored before its event goes out, so a listener can read it at once. Lookups try
 * memory first, then disk.
 */
#include "host/sdk/library/FileCache.h"

#include "host/sdk/library/Sdk.h"

#include <fmt/format.h>

namespace PelluxCore {
namespace {

// 100 bytes become 5 + 2 * 100 = 205 characters, which leaves room for the suffix of Storage's
// draft files.
constexpr std::size_t MAX_NAME_LENGTH = 100; ///< written as hexadecimal, it must still fit a file name

/// In hexadecimal, a name can hold no separator or dot that would lead out of the folder.
std::string StorageName(const std::string& name) {
    // For example, "a/b" becomes "file-612f62".
    std::string fileName = "file-";
    for (const char letter : name) {
        fileName += fmt::format("{:02x}", static_cast<unsigned char>(letter));
    }
    return fileName;
}

} // namespace

bool FileCache::Download(const std::string& name, const std::string& url, Persistence persistence) {
    if (name.empty() || name.size() > MAX_NAME_LENGTH || url.empty()) {
        m_sdk.EmitLater(Event::HTTP_FILE_DOWNLOAD_Error, name);
        return false;
    }
    // Persistent stops at a cached copy. PersistentAutoUpdated announces it and fetches as well,
    // so a second event follows.
    if (persistence != Persistence::None && Find(name)) {
        m_sdk.EmitLater(Event::HTTP_FILE_DOWNLOAD_LoadedFromCache, name);
        if (persistence == Persistence::Persistent) {
            return true;
        }
    }

    m_sdk.host.Fetch(url, [this, name, persistence](const std::optional<std::string>& content) {
        if (content) {
            OnFetched(name, *content, persistence);
        } else {
            m_sdk.Emit(Event::HTTP_FILE_DOWNLOAD_Error, name);
        }
    });
    return true;
}

// Memory is updated whatever the persistence. If the write to disk fails, the error event is sent,
// though Find() returns the new content until the process ends.
void FileCache::OnFetched(const std::string& name, const std::string& content, Persistence persistence) {
    m_files[name] = content;
    const bool isKept = persistence == Persistence::None || m_sdk.storage.Write(StorageName(name), content);
    m_sdk.Emit(isKept ? Event::HTTP_FILE_DOWNLOAD_Complete : Event::HTTP_FILE_DOWNLOAD_Error, name);
}

// A miss is not remembered, so the disk is asked again next time. The pointer stays valid as other
// files are added, because map entries do not move.
const std::string* FileCache::Find(const std::string& name) {
    if (!m_files.contains(name)) {
        std::optional<std::string> stored = m_sdk.storage.Read(StorageName(name));
        if (!stored) {
            return nullptr;
        }
        m_files[name] = std::move(*stored);
    }
    return &m_files[name];
}

} // namespace PelluxCore
