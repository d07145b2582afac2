#pragma once

#include <string>
#include <string_view>

#include "engine/core/Statics.h"

namespace TQPlugin {

class TQSystemInfo {
public:
    static constexpr std::string_view UUID_KEY = "TQUUID";
    /// When not empty, the preference that holds the id in place of UUID_KEY.
    static inline std::string CUSTOM_UUID;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(CUSTOM_UUID);

    static std::string deviceUniqueIdentifier();
    /// Throws NotImplementedError.
    static int GetOSVersion();

    /// The GUID kept under that preference, made and saved on first use.
    static std::string StoredGuid(std::string_view preferenceKey);
};

} // namespace TQPlugin
