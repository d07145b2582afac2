#pragma once

#include <cstdint>

#include "publisher/PelluxSdk.h"

/// The library's file cache. Every operation is direct; downloads end in the HTTP_FILE_DOWNLOAD_ events.
class PelluxSdk::HTTP {
public:
    enum class HTTPFilePersistence { None, Persistent, PersistentAutoUpdated };

    static bool IsRemotePelluxConfigCached();
    static std::optional<std::string> GetCachedRemotePelluxConfig();
    static bool LoadCachedRemotePelluxConfig();
    static void DownloadAndCacheRemotePelluxConfig();

    static bool DownloadHTTPFile(const std::string& aName, const std::string& aUrl, HTTPFilePersistence aPersistence);
    /// The data stays the library's, and is valid until a file of that name is downloaded again.
    static bool GetHttpFileData(const std::string& aName, const void** aOutData, std::int32_t* aOutDataSize);
};
