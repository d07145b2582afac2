#pragma once

#include <cstdint>

#include "publisher/PelluxSdk.h"

/// The library's remote values. It reports progress with the REMOTE_CONFIGS_ events.
class PelluxSdk::RemoteConfigs {
public:
    // Direct.
    static void Initialize();
    static bool IsReady();
    static bool GetBooleanValue(const std::string& key);
    static std::int64_t GetLongValue(const std::string& key);
    static double GetDoubleValue(const std::string& key);
    static std::optional<std::string> GetStringValue(const std::string& key);

    // Posted.
    static void Disable();
    static void DownloadAndCacheRemoteConfig();
    static void ApplyCachedRemoteConfig();
    static void DownloadAndApplyRemoteConfig();
};
